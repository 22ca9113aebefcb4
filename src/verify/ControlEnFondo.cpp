/*
 * Checks one stage-1 table's records through a `PasoEnFondo`, with its own base and `Colec_VDBF`,
 * writing the section to `ruta_`. The lambda copies items, table name, folder and path, so it
 * shares only `seccion_` with the object, and that is read after `Esperar` has waited. The
 * destructor removes the section file in every case, so the caller copies it first.
 */
#include "verify/ControlEnFondo.h"

#include "common/AvanzarBarra.h"
#include "common/Dialogos.h"
#include "common/Pantalla.h"
#include "common/PasoEnFondo.h"
#include "data/Apertura.h"
#include "verify/DialogosCallados.h"
#include "verify/ReporteErrores.h"

namespace teso {

namespace {

/// The checks themselves: the section of `tabla` written to `ruta`, or nothing.
std::optional<ControlEnFondo::Seccion> Controlar(const ItemsCorrida& items, const std::string& tabla,
                                                 const std::string& carpetaDatos, const std::filesystem::path& ruta,
                                                 const std::shared_ptr<MarcasBorrado>& marcas, Pantalla& pantalla) {
    DialogosCallados callados;
    Apertura base(callados);
    base.AlEsperar([&pantalla] { pantalla.Latir(); });
    // The base reads the same deletion marks as the run, so both see the same live records.
    base.CompartirMarcas(marcas);
    base.BaseDBF(carpetaDatos);
    base.TablaDBF(tabla);
    if (!base.Apertura_Ok()) return std::nullopt;
    Colec_VDBF colec;
    colec.Items_a_Validar(items);
    colec.CrearColeccion();
    Validador* validador = nullptr;
    // All four validators are built and the one for `tabla` is picked; if several match, the last
    // wins.
    for (const auto& v : colec.Col_Vd())
        if (v->Tabla() == tabla) validador = v.get();
    ReporteErrores seccion(ruta);
    if (validador == nullptr || !seccion.Abierto()) return std::nullopt;
    Registros& r = *base.reg();
    // Only a table of sound structure: its structure lines, and the run's, are none.
    if (!colec.Estructura_Ok(*validador, r, seccion)) return std::nullopt;
    const long n = base.CantidadRegistros();
    AvanceBarra avance(n, pantalla);
    for (long i = 1; i <= n; ++i) {
        // Checked before each record; a stop at any point leaves no section.
        if (pantalla.DetencionPedida()) return std::nullopt;
        avance.Avanzar(i);
        colec.ImprimirErrores(*validador, r, i, n, seccion);
    }
    colec.Resumen(*validador, seccion);
    if (!seccion.Cerrar()) return std::nullopt;
    // `colec` is new for this table, so its total is this section's errors only.
    return ControlEnFondo::Seccion{n, colec.TotalErrores()};
}

}  // namespace

ControlEnFondo::ControlEnFondo(const ItemsCorrida& items, std::string tabla, std::string carpetaDatos,
                               std::filesystem::path ruta, std::shared_ptr<MarcasBorrado> marcas)
    : tabla_(std::move(tabla)), ruta_(std::move(ruta)) {
    paso_ = std::make_unique<PasoEnFondo>([items, tabla = tabla_, carpetaDatos = std::move(carpetaDatos), ruta = ruta_,
                                           marcas = std::move(marcas),
                                           &seccion = seccion_](Pantalla& pantalla, Dialogos& /*dialogos*/) {
        // The lambda runs only on the second thread and writes only `seccion_`.
        seccion = Controlar(items, tabla, carpetaDatos, ruta, marcas, pantalla);
    });
}

// The section file goes even when it was complete.
ControlEnFondo::~ControlEnFondo() {
    Descartar();
    std::error_code ec;
    std::filesystem::remove(ruta_, ec);
}

std::optional<ControlEnFondo::Seccion> ControlEnFondo::Esperar(Pantalla& pantalla, Dialogos& dialogos) {
    // After the first `Esperar`, `paso_` is null, so a second call returns nullopt even though a
    // section was found.
    if (!paso_) return std::nullopt;
    paso_->Esperar(pantalla, dialogos);
    paso_.reset();
    return seccion_;
}

void ControlEnFondo::Descartar() {
    // Once `Esperar` has run, nothing is dropped: the found section stays in `seccion_`.
    if (!paso_) return;
    paso_->Descartar();
    paso_.reset();
    seccion_.reset();
}

}  // namespace teso
