#pragma once

#include "common/CarpetaPrograma.h"
#include "common/Pantalla.h"
#include "common/Texto.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace teso {

/// One of the four report lists of the main screen: its button, the folder and pattern of
/// its files and the caption of the button that opens an entry. Captions only go to widgets.
struct DefinicionVista {
    VistaReportes vista;
    TextoUtf8 titulo;         ///< caption of the `VISTA` button
    TextoUtf8 ayuda;          ///< its tool tip, also the title of the list (`FRAME4`)
    std::string_view patron;  ///< the files listed (ASCII)
    TextoUtf8 botonAbrir;     ///< caption of `VERREPORT` while the list shows
};

/// The four lists, in the order of their buttons.
inline constexpr std::array<DefinicionVista, 4> kVistasReportes{{
    {VistaReportes::DeclaracionesOk, Utf8("DDJJ Ok"), Utf8(" Declaraciones Juradas Ok "), "??????_NV????_????_??.DJ",
     Utf8("Ver DDJJ")},
    {VistaReportes::Envios, Utf8("Envíos"), Utf8(" Archivos para Enviar "), "??????_????_??????_??.ZIP",
     Utf8("Enviar")},
    {VistaReportes::Errores, Utf8("Errores"), Utf8(" Reportes de Errores "), "??????_*.ERR", Utf8("Ver Reporte")},
    {VistaReportes::Recibos, Utf8("Recibos"), Utf8(" Constancias de Recepción"), "??????_????_??????_??.REC",
     Utf8("Ver Recibo")},
}};

/// The definition of `vista`.
const DefinicionVista& Definicion(VistaReportes vista);

/// The folder of the program folder whose files the list of `vista` shows.
std::filesystem::path CarpetaVista(const CarpetaPrograma& programa, VistaReportes vista);

}  // namespace teso
