#include "app/ListaUnidades.h"

#include <QDir>
#include <QSet>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace teso::app {

namespace {

/// File systems of the kernel and of memory: no user keeps a payroll there.
bool DelSistema(const QStorageInfo& volumen) {
    static const QSet<QByteArray> kTipos{"proc",     "sysfs",   "devtmpfs",  "devpts",     "tmpfs",   "cgroup",
                                         "cgroup2",  "mqueue",  "debugfs",   "tracefs",    "pstore",  "bpf",
                                         "configfs", "fusectl", "hugetlbfs", "securityfs", "autofs",  "binfmt_misc",
                                         "nsfs",     "ramfs",   "efivarfs",  "rpc_pipefs", "squashfs"};
    if (kTipos.contains(volumen.fileSystemType())) return true;
    const QString raiz = volumen.rootPath();
    for (const char* interna : {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib", "/etc"})
        if (raiz == QLatin1String(interna) || raiz.startsWith(QLatin1String(interna) + '/'))
            return !raiz.startsWith(QStringLiteral("/run/media/"));
    return false;
}

/// How a volume is shown: its name (or its folder's), then where it is.
QString Titulo(const QStorageInfo& volumen) {
    const QString raiz = volumen.rootPath();
    if (volumen.isRoot()) return QStringLiteral("Sistema (/)");
    QString nombre = volumen.name();
    if (nombre.isEmpty()) nombre = QDir(raiz).dirName();
    return nombre + QStringLiteral(" (") + raiz + ')';
}

/// Whether `carpeta` is `raiz` or lies inside it.
bool Dentro(const QString& carpeta, const QString& raiz) {
    return carpeta == raiz || raiz == QLatin1String("/") || carpeta.startsWith(raiz + '/');
}

}  // namespace

ListaUnidades::ListaUnidades(QWidget* padre) : QComboBox(padre) {
    Refrescar();
    connect(this, &QComboBox::activated, this, [this](int indice) {
        // The drive already chosen, chosen again, leaves the folder where it is.
        if (indice == elegida_) return;
        elegida_ = indice;
        emit unidadElegida(Raiz());
    });
}

void ListaUnidades::Refrescar() {
    const QSignalBlocker bloqueo(this);
    const QString anterior = Raiz();
    clear();
    addItem(QStringLiteral("Carpeta personal (") + QDir::homePath() + ')', QDir::homePath());
    for (const QStorageInfo& volumen : QStorageInfo::mountedVolumes()) {
        if (!volumen.isValid() || !volumen.isReady() || DelSistema(volumen)) continue;
        if (findData(volumen.rootPath()) < 0) addItem(Titulo(volumen), volumen.rootPath());
    }
    const int indice = findData(anterior);
    setCurrentIndex(indice >= 0 ? indice : 0);
    elegida_ = currentIndex();
}

void ListaUnidades::ElegirPorCarpeta(const QString& carpeta) {
    const QSignalBlocker bloqueo(this);
    // The entry that holds the folder most closely: the personal folder before its volume.
    const QString ruta = QDir::cleanPath(carpeta);
    int mejor = -1;
    for (int i = 0; i < count(); ++i) {
        const QString raiz = itemData(i).toString();
        if (Dentro(ruta, raiz) && (mejor < 0 || raiz.size() > itemData(mejor).toString().size())) mejor = i;
    }
    if (mejor >= 0) setCurrentIndex(mejor);
    elegida_ = currentIndex();
}

void ListaUnidades::ElegirRaiz(const QString& raiz) {
    int indice = findData(raiz);
    if (indice < 0) {
        addItem(raiz, raiz);
        indice = count() - 1;
    }
    {
        const QSignalBlocker bloqueo(this);
        setCurrentIndex(indice);
    }
    elegida_ = indice;
    emit unidadElegida(raiz);
}

}  // namespace teso::app
