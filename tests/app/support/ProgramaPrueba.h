#pragma once

#include "app/ImpresoraActual.h"
#include "app/Principal.h"
#include "common/CarpetaPrograma.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace teso::prueba {

/// The scripted dialogs of the screen tests, which can also open what the run asks for.
class DialogosDePantalla : public DialogosGuionados {
public:
    void verDeclaracion(const std::string& nombreReporte) override {
        DialogosGuionados::verDeclaracion(nombreReporte);
        if (alVerDeclaracion) alVerDeclaracion(nombreReporte);
    }
    std::function<void(const std::string&)> alVerDeclaracion;
};

/// A complete program folder in a temporary directory (model tables, manual, working
/// folders) with the scripted dialogs and the application's printer, for the screen tests.
class ProgramaPrueba {
public:
    ProgramaPrueba();

    /// Writes `EMPLEADOR.TXT` with one line (CR LF added).
    void Empleador(const std::string& linea) const;
    /// The sample payroll copied into a data folder `nombre`; its path.
    [[nodiscard]] std::filesystem::path NominaDeMuestra(const std::string& nombre = "NOMINA") const;
    /// The main window, created and started on first use.
    app::Principal& Principal();

    CarpetaTemporal raiz;
    std::filesystem::path programa;
    CarpetaPrograma carpeta;
    DialogosDePantalla dialogos;
    app::ImpresoraActual impresora;

private:
    std::unique_ptr<app::Principal> principal_;
};

/// The child of `padre` named `nombre` of type W; the test fails when there is none.
template <typename W>
W* Hijo(const QWidget* padre, const QString& nombre);

/// The UTF-8 form of the texts the scripted dialogs recorded.
std::string Utf8(const std::string& windows1252);

}  // namespace teso::prueba

#include <QTest>
#include <QWidget>

template <typename W>
W* teso::prueba::Hijo(const QWidget* padre, const QString& nombre) {
    W* hijo = padre->findChild<W*>(nombre);
    if (!hijo) QTest::qFail(qPrintable(QStringLiteral("no hay control ") + nombre), __FILE__, __LINE__);
    return hijo;
}
