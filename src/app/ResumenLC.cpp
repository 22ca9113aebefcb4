/*
 * Builds a fixed-size modal dialog from a ResumenTablas: a bold, centred title, a grid of four
 * rows (table name, read count, captured count) under bold headings, a red wrapped message, and a
 * default "Aceptar" button that accepts. Each cell label gets an object name taken from the form's
 * control names and is stored in celdas_ row by row, so Titulo, Mensaje and Celda can read the
 * shown texts back. Text from the core passes through Q to become Unicode.
 */
#include "app/ResumenLC.h"

#include "app/TextoQt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace teso::app {

ResumenLC::ResumenLC(const ResumenTablas& resumen, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("RESUMENLC"));
    setModal(true);

    auto* columnas = new QVBoxLayout(this);
    titulo_ = new QLabel(Q(resumen.titulo), this);
    titulo_->setObjectName(QStringLiteral("TITULOMJE"));
    titulo_->setAlignment(Qt::AlignCenter);
    // This bold copy of the title's font also serves the column headings and the red message.
    QFont negrita = titulo_->font();
    negrita.setBold(true);
    titulo_->setFont(negrita);
    columnas->addWidget(titulo_);

    auto* grilla = new QGridLayout;
    const QStringList cabezas{QStringLiteral("Tabla"), QStringLiteral("Leidos"), QStringLiteral("Capturados")};
    for (int c = 0; c < cabezas.size(); ++c) {
        auto* cabeza = new QLabel(cabezas[c], this);
        cabeza->setFont(negrita);
        cabeza->setAlignment(c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        grilla->addWidget(cabeza, 0, c);
    }
    // Name labels NTABLA(i); count pairs CTADE, CTAAF, CTARE, CTASA (0 read, 1 captured).
    const char* pares[] = {"CTADE", "CTAAF", "CTARE", "CTASA"};
    for (int f = 0; f < 4; ++f) {
        // There are always four rows. When resumen.filas has fewer, each missing row shows a
        // value-initialised FilaResumen. Rows after the fourth are not shown.
        const FilaResumen fila = f < static_cast<int>(resumen.filas.size()) ? resumen.filas[f] : FilaResumen{};
        QList<QLabel*> celdas;
        const std::string textos[] = {fila.tabla, fila.leidos, fila.capturados};
        for (int c = 0; c < 3; ++c) {
            auto* celda = new QLabel(Q(textos[c]), this);
            // For example, row 2 is named NTABLA(2), CTARE(0) for read and CTARE(1) for captured;
            // c - 1 maps columns 1 and 2 to indices 0 and 1.
            celda->setObjectName(c == 0 ? QStringLiteral("NTABLA(%1)").arg(f)
                                        : QStringLiteral("%1(%2)").arg(pares[f]).arg(c - 1));
            celda->setAlignment(c == 0 ? Qt::AlignLeft : Qt::AlignRight);
            grilla->addWidget(celda, f + 1, c);
            celdas.append(celda);
        }
        celdas_.append(celdas);
    }
    columnas->addLayout(grilla);

    mensaje_ = new QLabel(Q(resumen.mensaje), this);
    mensaje_->setObjectName(QStringLiteral("MENS"));
    mensaje_->setAlignment(Qt::AlignCenter);
    mensaje_->setFont(negrita);
    mensaje_->setStyleSheet(QStringLiteral("color: red;"));
    mensaje_->setWordWrap(true);
    columnas->addWidget(mensaje_);

    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("ACEPTAR"));
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    columnas->addWidget(aceptar, 0, Qt::AlignCenter);
    // SetFixedSize makes the dialog take its layout's size hint and stops the user from resizing
    // it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString ResumenLC::Titulo() const { return titulo_->text(); }
QString ResumenLC::Mensaje() const { return mensaje_->text(); }
QString ResumenLC::Celda(int fila, int columna) const {
    // QList::value returns a default (an empty row, a null pointer) for an out-of-range index. So
    // a fila outside 0..3 or a columna outside 0..2 yields an empty string instead of failing.
    const QLabel* celda = celdas_.value(fila).value(columna);
    return celda ? celda->text() : QString();
}

}  // namespace teso::app
