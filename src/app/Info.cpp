/*
 * Builds the modal INFO dialog, which shows three read-only, frameless text fields, each with a
 * label: the workstation name, the program folder and its ENVIOS subfolder. The rows come from a
 * small table laid out in a loop. The dialog centres itself on the primary screen's available
 * area, and its single default button accepts it.
 */
#include "app/Info.h"

#include "app/TextoQt.h"
#include "app/Twips.h"
#include "common/NombreEquipo.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace teso::app {

Info::Info(const CarpetaPrograma& programa, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("INFO"));
    setModal(true);
    setFixedSize(TamanoTw(7800, 3000));
    auto* titulo = new QLabel(QString::fromUtf8("Información de Interés"), this);
    titulo->setObjectName(QStringLiteral("Label1"));
    titulo->setGeometry(RectTw(120, 120, 7500, 300));
    titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));

    // The program folder without a trailing separator, and its sending folder.
    std::string raiz = programa.Raiz().lexically_normal().string();
    while (raiz.size() > 1 && raiz.back() == '/') raiz.pop_back();
    // All three values are computed once, when the dialog is built.
    const struct {
        const char* etiqueta;
        const char* texto;
        const char* caja;
        QString valor;
    } filas[] = {
        {"Label25", "Usuario :", "NOM_EQUIP", Q(NombreEquipo())},
        {"Label27", "Carpeta del ejecutable :", "PATH_TESO", QString::fromStdString(raiz)},
        {"Label2", "Carpeta de archivos ZIP a enviar por WEB :", "PATH_ENVIOS",
         QString::fromStdString(raiz + "/ENVIOS")},
    };
    // Rows are 500 apart, so labels sit at 600, 1100 and 1600, and each box is placed 20 above its
    // label.
    int y = 600;
    for (const auto& fila : filas) {
        auto* etiqueta = new QLabel(QString::fromUtf8(fila.texto), this);
        etiqueta->setObjectName(QString::fromUtf8(fila.etiqueta));
        etiqueta->setGeometry(RectTw(120, y, 3600, 280));
        auto* caja = new QLineEdit(fila.valor, this);
        caja->setObjectName(QString::fromUtf8(fila.caja));
        caja->setReadOnly(true);
        caja->setFrame(false);
        caja->setGeometry(RectTw(3750, y - 20, 3900, 300));
        // With the cursor at the start, a long path shows its beginning rather than its end.
        caja->setCursorPosition(0);
        y += 500;
    }
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("ACEPTAR"));
    aceptar->setGeometry(RectTw(3000, 2250, 1800, 450));
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    // This runs after `setFixedSize`, so `rect()` already has its final size. Without a primary
    // screen, placement is left to the window system.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

}  // namespace teso::app
