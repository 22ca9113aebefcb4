/*
 * Keeps one database and at most one current record set, and passes every engine outcome through
 * `Capturar`, which stores its number and description instead of raising. The index folder, wait
 * callback and shared deletion marks are stored, so settings given before a folder opens are
 * applied by `BaseDBF` to each database opened later. Each opening closes the current record set
 * first, so `reg_` never outlives the step that made it.
 */
#include "data/Apertura.h"

#include "common/Dialogos.h"
#include "common/Texto.h"
#include "data/BaseDbf.h"
#include "data/ErroresMotor.h"
#include "data/RutaTabla.h"

namespace teso {

Apertura::Apertura(Dialogos& dialogos) : dialogos_(dialogos) {}

Apertura::~Apertura() {
    // The record set goes before the database it reads from.
    CerrarTabla();
    CerrarBase();
}

void Apertura::Capturar(int numero, std::string descripcion) {
    nroError_ = numero;
    descError_ = std::move(descripcion);
}

void Apertura::BaseDBF(const std::string& carpeta) {
    CerrarBase();
    ResultadoMotor resultado;
    base_ = BaseDbf::Abrir(carpeta, resultado);
    // The stored index folder is converted here, so it also reaches every database opened after
    // `CarpetaIndices` was called.
    if (base_ && !carpetaIndices_.empty()) base_->UsarCarpetaIndices(ruta_tabla::Carpeta(carpetaIndices_));
    if (base_ && latido_) base_->AlEsperar(latido_);
    if (base_ && marcas_) base_->CompartirMarcas(marcas_);
    // Captured even on success, so an earlier error does not linger.
    Capturar(resultado.numero, resultado.descripcion);
}

void Apertura::CarpetaIndices(const std::string& carpeta) {
    carpetaIndices_ = carpeta;
    // An empty text passes an empty path, which puts the index files back beside their tables.
    if (base_) base_->UsarCarpetaIndices(carpeta.empty() ? std::filesystem::path() : ruta_tabla::Carpeta(carpeta));
}

void Apertura::AlEsperar(std::function<void()> latido) {
    latido_ = std::move(latido);
    if (base_) base_->AlEsperar(latido_);
}

void Apertura::CompartirMarcas(std::shared_ptr<MarcasBorrado> marcas) {
    marcas_ = std::move(marcas);
    if (base_ && marcas_) base_->CompartirMarcas(marcas_);
}

void Apertura::TablaDBF(const std::string& tabla) {
    CerrarTabla();
    if (!base_) {
        Capturar(kErrSinBase, T("No hay una carpeta abierta para abrir la tabla '") + tabla + "'.");
        return;
    }
    ResultadoMotor resultado;
    reg_ = base_->AbrirTabla(tabla, resultado);
    // The name is kept for `Indice`, which selects an index by table and index name.
    if (reg_) tablaActual_ = tabla;
    Capturar(resultado.numero, resultado.descripcion);
}

void Apertura::ConsultaDBF(const std::string& tablaOSelect) {
    CerrarTabla();
    if (!base_) {
        Capturar(kErrSinBase, T("No hay una carpeta abierta para la consulta."));
        return;
    }
    ResultadoMotor resultado;
    reg_ = base_->Consultar(tablaOSelect, resultado);
    Capturar(resultado.numero, resultado.descripcion);
}

void Apertura::RecorrerConsulta(const std::string& select, const std::function<bool(const FilaConsulta&)>& alLeer) {
    CerrarTabla();
    if (!base_) {
        Capturar(kErrSinBase, T("No hay una carpeta abierta para la consulta."));
        return;
    }
    const ResultadoMotor resultado = base_->Recorrer(select, alLeer);
    Capturar(resultado.numero, resultado.descripcion);
}

void Apertura::Indice(const std::string& indice) {
    if (!base_ || !reg_) {
        Capturar(kErrSinRegistros, T("No hay una tabla abierta para seleccionar el índice '") + indice + "'.");
        return;
    }
    const ResultadoMotor resultado = base_->SeleccionarIndice(*reg_, tablaActual_, indice);
    Capturar(resultado.numero, resultado.descripcion);
}

bool Apertura::MostrarSiError(bool ok, const std::string& texto, const std::string& titulo) {
    if (!ok) dialogos_.mensaje(texto, titulo, Icono::Critico);
    return ok;
}

bool Apertura::Apertura_Ok() { return MostrarSiError(nroError_ == 0, descError_, " Error de Apertura"); }

bool Apertura::Tabla_Ok() {
    // Reports the last captured step, whichever method ran it.
    if (nroError_ != 0) {
        Leyenda_Error = descError_;
        return false;
    }
    // Set before the check, so an empty record set leaves this legend for the caller.
    Leyenda_Error = "   No hay Datos en dicha Tabla";
    return reg_ && !reg_->AlFinal();
}

long Apertura::CantidadRegistros() {
    if (!reg_) return 0;
    if (reg_->AlFinal()) return 0;
    // The count is read after moving to the last record; the set then goes back to its first
    // record, where callers expect to start.
    reg_->MoverUltimo();
    const long cuenta = reg_->CuentaRegistros();
    reg_->MoverPrimero();
    return cuenta;
}

void Apertura::Ejecutar(const std::string& consulta) {
    // Reset first, so a call made without a database reports 0 affected records.
    afectados_ = 0;
    if (!base_) {
        Capturar(kErrSinBase, T("No hay una carpeta abierta para ejecutar la instrucción."));
        return;
    }
    const ResultadoMotor resultado = base_->Ejecutar(consulta, afectados_);
    Capturar(resultado.numero, resultado.descripcion);
}

void Apertura::CerrarTabla() {
    reg_.reset();
    // Cleared with the record set, so `Indice` cannot use the name of a table that is no longer
    // open.
    tablaActual_.clear();
}

void Apertura::CerrarBase() {
    CerrarTabla();
    base_.reset();
}

}  // namespace teso
