#pragma once

#include "support/CarpetaTemporal.h"
#include "viewer/ArchivoRegistros.h"
#include "viewer/LineaVisor.h"
#include "viewer/ModeloVisor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace teso::prueba {

/// The text of record `k` of a numbered test report: "RENGLON 000k".
inline std::string Renglon(std::int64_t k) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "RENGLON %06lld", static_cast<long long>(k));
    return texto;
}

/// A report of `total` plain records "RENGLON 000000" ... of `largo` bytes, with `cambios`
/// replacing the text and code of some records.
struct LineaCambiada {
    std::int64_t registro;
    std::string texto;
    std::string codigo = "1000";
};

inline std::string ReporteNumerado(std::int64_t total, const std::vector<LineaCambiada>& cambios = {}, int largo = 86) {
    std::vector<std::pair<std::string, std::string>> lineas;
    for (std::int64_t k = 0; k < total; ++k) lineas.emplace_back(Renglon(k), "1000");
    for (const auto& cambio : cambios)
        lineas[static_cast<std::size_t>(cambio.registro)] = {cambio.texto, cambio.codigo};
    std::string bytes;
    for (const auto& [texto, codigo] : lineas) bytes += LineaVisor::FormarRegistro(texto, codigo, largo);
    return bytes;
}

/// Opens `bytes`, written as `nombre` in `carpeta`, in a viewer model.
inline ModeloVisor AbrirModelo(const CarpetaTemporal& carpeta, const std::string& bytes, int largo = 86,
                               bool conTemas = false, const std::string& nombre = "PRUEBA.ERR") {
    EscribirArchivo(carpeta.Ruta() / nombre, bytes);
    FalloApertura fallo{};
    auto archivo = ArchivoRegistros::Abrir(carpeta.Ruta() / nombre, largo, fallo);
    if (!archivo) throw std::runtime_error("no se pudo abrir " + nombre);
    return ModeloVisor(std::move(*archivo), conTemas);
}

/// The texts of the page's lines, trailing blanks removed.
inline std::vector<std::string> TextosPagina(const ModeloVisor& modelo) {
    std::vector<std::string> textos;
    for (const auto& linea : modelo.Lineas()) {
        std::string texto = linea.texto;
        texto.erase(texto.find_last_not_of(' ') + 1);
        textos.push_back(texto);
    }
    return textos;
}

}  // namespace teso::prueba
