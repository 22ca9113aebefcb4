/*
 * Ties a list control to the files of one folder. The list, folder and pattern are set first;
 * Refresh_D then fills the control from ArchivosQueCoinciden, and Hay_Seleccion and
 * EliminarMarcados work on the ticked entries. The list is held by a pointer it does not own, and
 * every problem is reported through the Dialogos given at construction.
 */
#include "common/C_Listas.h"

#include <filesystem>

#include "common/ControlLista.h"
#include "common/Dialogos.h"
#include "common/MotivoSistema.h"
#include "common/Patrones.h"
#include "common/Texto.h"

namespace teso {

C_Listas::C_Listas(Dialogos& dialogos) : dialogos_(dialogos) {}

void C_Listas::Lista(ControlLista& lista) { lista_ = &lista; }

void C_Listas::Sendero(std::string carpeta) { sendero_ = std::move(carpeta); }

const std::string& C_Listas::Sendero() const { return sendero_; }

void C_Listas::Patron(std::string patron) { patron_ = std::move(patron); }

bool C_Listas::ok() const { return ok_; }

void C_Listas::Refresh_D() {
    // All three members are needed; when one is missing the control is left as it was and only ok_
    // turns false.
    if (lista_ == nullptr || sendero_.empty() || patron_.empty()) {
        dialogos_.mensaje(T("Se están obviando algunos de los miembros de la Clase"), "ERROR", Icono::Critico);
        ok_ = false;
        return;
    }
    // The control is hidden while it is cleared and refilled, then shown again; the first entry is
    // selected only when there is one.
    lista_->Mostrar(false);
    lista_->Limpiar();
    for (const auto& nombre : ArchivosQueCoinciden(sendero_, patron_)) lista_->Agregar(nombre);
    lista_->Mostrar(true);
    if (lista_->Cantidad() > 0) lista_->Seleccionar(0);
    ok_ = true;
}

int C_Listas::CANTIDAD() const { return lista_ == nullptr ? 0 : lista_->Cantidad(); }

int C_Listas::Hay_Seleccion() {
    if (lista_ == nullptr || !lista_->EsListBox()) {
        dialogos_.mensaje(T("Método no Válido para este Objeto"), " ERROR", Icono::Critico);
        return -1;
    }
    const int marcados = static_cast<int>(lista_->Marcadas().size());
    // With nothing ticked, the message ends with the list's tag, naming the list the user must
    // tick in.
    if (marcados == 0) dialogos_.mensaje("NO HA SELECCIONADO ITEMS " + lista_->Etiqueta(), " ERROR", Icono::Critico);
    return marcados;
}

bool C_Listas::EliminarMarcados() {
    const int n = Hay_Seleccion();
    if (n <= 0) return false;
    // Two or more ticked put the count in the question: 3 gives "DESEA ELIMINAR LOS 3 ARCHIVOS
    // SELECCIONADOS".
    const std::string cuales =
        n > 1 ? "LOS " + std::to_string(n) + " ARCHIVOS SELECCIONADOS" : "EL ARCHIVO SELECCIONADO";
    if (!dialogos_.preguntar("DESEA ELIMINAR " + cuales, " ELIMINAR", Icono::Pregunta, Botones::AceptarCancelar))
        return false;
    std::string fallas;
    // Every ticked file is tried, even after one fails; failures gather as "\rname (reason)" for a
    // single message shown after the refill. True is returned even when some files remain.
    for (const auto& nombre : lista_->Marcadas()) {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(sendero_) / nombre, ec);
        if (ec) fallas += "\r" + nombre + " (" + MotivoSistema(ec) + ")";
    }
    Refresh_D();
    if (!fallas.empty()) dialogos_.mensaje("NO SE PUDO ELIMINAR :" + fallas, " ERROR", Icono::Critico);
    return true;
}

}  // namespace teso
