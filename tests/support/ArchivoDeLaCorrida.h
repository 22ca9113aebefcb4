#pragma once

#include "declaration/ClaveArchivo.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/DialogosGuionados.h"
#include "transfer/AdicionarZip.h"

#include <string>

namespace teso::prueba {

/// The archive a clean run and "Adicionar  a ZIP" leave in ENVIOS (its name, bytes and
/// password), made once for a suite; `nombre` is empty when the run failed.
struct ArchivoDeLaCorrida {
    ArchivoDeLaCorrida() {
        bench::OpcionesNomina opciones;
        opciones.agentes = 6;
        CorridaPrueba corrida(opciones);
        const auto resultado = corrida.Ejecutar();
        if (!resultado || *resultado != ResultadoCorrida::Limpia) return;
        DialogosGuionados dialogos;
        if (!AdicionarZip(corrida.programa, dialogos).Adicionar(corrida.nombreReporteDJ)) return;
        nombre = corrida.nombreArchivoZip;
        bytes = LeerArchivo(corrida.carpetaPrograma.Envios() / nombre);
        clave = ClaveArchivo(nombre.substr(7, 4));
    }
    std::string nombre;
    std::string bytes;
    std::string clave;
};

}  // namespace teso::prueba
