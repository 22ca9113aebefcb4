/*
 * Shows a folder tree as a flat list. The chain of ancestors runs from the root down to the chosen
 * folder, indented two spaces per level with open-folder icons, and the chosen folder's
 * sub-folders follow one level deeper with closed icons. Each entry stores its absolute path in
 * the user role, which RutaSeleccionada reads. A click or Enter only emits entradaAbierta, and the
 * receiver decides whether to call PonerRuta.
 */
#include "app/ListaCarpetas.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace teso::app {

namespace {
constexpr int kRolRuta = Qt::UserRole;
}

ListaCarpetas::ListaCarpetas(QWidget* padre) : QListWidget(padre) {}

bool ListaCarpetas::PonerRuta(const QString& ruta) {
    const QFileInfo info(ruta);
    // Empty paths, non-folders and folders that cannot be read or listed are rejected, and the
    // chosen folder and the list stay as they were.
    if (ruta.isEmpty() || !info.isDir() || !info.isReadable() || !QDir(ruta).isReadable()) return false;
    const QString nueva = QDir::cleanPath(info.absoluteFilePath());
    // The list is rebuilt even for the same folder, so new sub-folders show up, but rutaCambiada
    // fires only when the cleaned path differs.
    const bool cambio = nueva != ruta_;
    ruta_ = nueva;
    Listar();
    if (cambio) emit rutaCambiada(ruta_);
    return true;
}

QString ListaCarpetas::RutaSeleccionada() const {
    const QListWidgetItem* entrada = currentItem();
    return entrada ? entrada->data(kRolRuta).toString() : ruta_;
}

void ListaCarpetas::Listar() {
    clear();
    const QIcon abierta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon cerrada = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The chain from the root down to the chosen folder, each one level further in.
    QStringList cadena;
    // For /a/b/c the loop prepends /a/b/c, /a/b, /a and / and stops at the root, giving four chain
    // entries at levels 0 to 3.
    for (QDir d(ruta_);;) {
        cadena.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    int nivel = 0;
    for (const QString& carpeta : cadena) {
        const QString nombre = QDir(carpeta).isRoot() ? carpeta : QDir(carpeta).dirName();
        auto* entrada = new QListWidgetItem(abierta, QString(nivel * 2, QChar(' ')) + nombre, this);
        entrada->setData(kRolRuta, carpeta);
        ++nivel;
    }
    setCurrentRow(count() - 1);
    const auto hijas =
        QDir(ruta_).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& hija : hijas) {
        auto* entrada = new QListWidgetItem(cerrada, QString(nivel * 2, QChar(' ')) + hija.fileName(), this);
        entrada->setData(kRolRuta, hija.absoluteFilePath());
    }
}

void ListaCarpetas::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        emit entradaAbierta();
        return;
    }
    QListWidget::keyPressEvent(evento);
}

void ListaCarpetas::mousePressEvent(QMouseEvent* evento) {
    QListWidget::mousePressEvent(evento);
    // The base handler runs first, so the clicked entry is already current when the signal is read
    // through RutaSeleccionada.
    if (evento->button() == Qt::LeftButton && itemAt(evento->position().toPoint())) emit entradaAbierta();
}

}  // namespace teso::app
