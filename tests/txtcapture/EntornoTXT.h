#pragma once

// A program folder with its model tables and a data folder for text files, with the main
// screen pointing at the data folder, for the tests of the text-file capture.
#include "common/CarpetaPrograma.h"
#include "common/Texto.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/DialogosGuionados.h"
#include "support/FakePantalla.h"
#include "txtcapture/Colec_VTXT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace teso::prueba {

class EntornoTXT : public ::testing::Test {
protected:
    CarpetaTemporal raiz;
    std::filesystem::path programa = raiz.Sub("programa");
    std::filesystem::path datos = raiz.Sub("datos");
    CarpetaPrograma carpeta{programa};
    OrigenTXT origen{datos.string() + "/", "P60004"};
    FakePantalla pantalla;
    DialogosGuionados dialogos;

    void SetUp() override { PrepararCarpetaPrograma(programa); }

    /// `cantidad` lines of `ancho` characters, each followed by `fin`.
    static std::string Lineas(int cantidad, std::size_t ancho, const std::string& fin = "\r\n") {
        std::string bytes;
        for (int i = 0; i < cantidad; ++i) bytes += std::string(ancho, static_cast<char>('A' + i % 26)) + fin;
        return bytes;
    }

    void Escribir(const std::string& archivo, const std::string& bytes) const {
        EscribirArchivo(datos / archivo, bytes);
    }

    /// The texts of a report of 86-byte lines, trailing blanks removed; fails the test when a
    /// line is not 80 characters, "1000" and CR LF.
    static std::vector<std::string> TextosReporte(const std::filesystem::path& ruta) {
        const std::string bytes = LeerArchivo(ruta);
        EXPECT_EQ(bytes.size() % 86, 0U) << ruta;
        std::vector<std::string> textos;
        for (std::size_t i = 0; i + 86 <= bytes.size(); i += 86) {
            EXPECT_EQ(bytes.substr(i + 80, 6), "1000\r\n");
            textos.emplace_back(texto::RecortarDerecha(bytes.substr(i, 80)));
        }
        return textos;
    }
};

}  // namespace teso::prueba
