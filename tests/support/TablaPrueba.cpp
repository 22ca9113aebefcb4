/*
 * Builds and inspects dBase tables for tests. CrearTabla writes fields and records through
 * EscritorDbf. CrearTablaEntrada picks an input layout from DisenoTablas, widens its numeric
 * fields and hands them to CrearTabla. CambiarCrudo patches one field's bytes straight in the
 * file, and LeerTabla reads the unmarked records back through ArchivoDbf. An ASSERT_* that fails
 * inside one of these void helpers returns from the helper only, so the calling test goes on
 * unless it checks for the fatal failure itself.
 */
#include "support/TablaPrueba.h"

#include "data/ArchivoDbf.h"
#include "data/DisenoTablas.h"
#include "data/EscritorDbf.h"
#include "support/CarpetaTemporal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace teso::prueba {

void CrearTabla(const std::filesystem::path& ruta, const std::vector<CampoDbf>& campos, const std::vector<Fila>& filas,
                const std::vector<int>& borrados) {
    std::string error;
    // The table is first created empty and then reopened to append records, so Crear has to come
    // before Abrir.
    ASSERT_TRUE(EscritorDbf::Crear(ruta, campos, error)) << error;
    auto escritor = EscritorDbf::Abrir(ruta, error);
    ASSERT_TRUE(escritor) << error;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        // The values are indexed by field position, so a Fila may name its fields in any order or
        // only some of them; the rest keep a default-constructed Valor.
        std::vector<Valor> valores(campos.size());
        for (const auto& [nombre, valor] : filas[i]) {
            const int indice = escritor->IndiceCampo(nombre);
            // A name the table lacks gets index -1, which this assertion catches before it could
            // be used as a vector position.
            ASSERT_GE(indice, 0) << "campo " << nombre;
            valores[static_cast<std::size_t>(indice)] = valor;
        }
        // The deletion mark goes by record index: a repeated index changes nothing, and one at or
        // beyond filas.size() never matches.
        const bool borrado = std::find(borrados.begin(), borrados.end(), static_cast<int>(i)) != borrados.end();
        ASSERT_TRUE(escritor->Agregar(valores, error, borrado)) << error;
    }
    // The close is checked as well, since a failing Cerrar fails the helper.
    ASSERT_TRUE(escritor->Cerrar(error)) << error;
}

void CrearTablaEntrada(const std::filesystem::path& carpeta, const std::string& tabla, const std::vector<Fila>& filas,
                       bool varianteM, const std::vector<int>& borrados) {
    std::span<const CampoDiseno> diseno;
    // Any name other than the first three falls through to SALARIO, the only case that uses
    // varianteM.
    if (tabla == "DATOSEMP")
        diseno = DisenoTablas::Datosemp();
    else if (tabla == "AFILIADO")
        diseno = DisenoTablas::Afiliado();
    else if (tabla == "REVISTA")
        diseno = DisenoTablas::Revista();
    else
        diseno = DisenoTablas::Salario(varianteM);
    // Only 'N' fields are widened, and only upward: width 9 becomes 12, width 14 stays 14.
    auto campos = DisenoTablas::CamposDbf(diseno);
    // Input tables from employers carry wider numbers than the model tables.
    for (auto& campo : campos)
        if (campo.tipo == 'N') campo.ancho = std::max(campo.ancho, 12);
    CrearTabla(carpeta / (tabla + ".DBF"), campos, filas, borrados);
}

void CambiarCrudo(const std::filesystem::path& ruta, std::uint32_t registro, const std::string& campo,
                  const std::string& crudo) {
    std::size_t desplazamiento = 0;
    std::size_t ancho = 0;
    {
        // The reader lives only in this block, so the table is released before the whole file is
        // read and rewritten below.
        std::string error;
        const auto archivo = ArchivoDbf::Abrir(ruta, error);
        ASSERT_TRUE(archivo) << error;
        const int indice = archivo->IndiceCampo(campo);
        ASSERT_GE(indice, 0) << campo;
        // registro counts every record in file order, deleted ones included, starting at 0.
        ASSERT_LT(registro, archivo->CantidadRegistros());
        const CampoDbf& descriptor = archivo->Campos()[static_cast<std::size_t>(indice)];
        desplazamiento = static_cast<std::size_t>(descriptor.desplazamiento);
        ancho = static_cast<std::size_t>(descriptor.ancho);
    }
    // A raw value longer than the field would spill into the next field, so it is refused.
    ASSERT_LE(crudo.size(), ancho) << campo;
    std::string bytes = LeerArchivo(ruta);
    const auto u16 = [&](std::size_t i) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[i])) |
               static_cast<std::size_t>(static_cast<unsigned char>(bytes[i + 1])) << 8U;
    };
    // Bytes 8 and 10 of a dBase header hold the little-endian header length and record length.
    // With a header of 129, records of 40, registro 2 and offset 11, the field starts at byte 129
    // + 80 + 11 = 220.
    const std::size_t inicio = u16(8) + registro * u16(10) + desplazamiento;
    // Spaces pad the value on the left to the field width: "***" in a width of 8 is stored as five
    // spaces and "***".
    bytes.replace(inicio, ancho, std::string(ancho - crudo.size(), ' ') + crudo);
    EscribirArchivo(ruta, bytes);
}

std::vector<Fila> LeerTabla(const std::filesystem::path& ruta) {
    std::string error;
    auto archivo = ArchivoDbf::Abrir(ruta, error);
    // EXPECT rather than ASSERT, so the function can still return its empty vector when the table
    // does not open.
    EXPECT_TRUE(archivo) << error;
    std::vector<Fila> filas;
    if (!archivo) return filas;
    for (std::uint32_t r = 0; r < archivo->CantidadRegistros(); ++r) {
        // Deleted records are skipped, so once any exist, positions in the result no longer match
        // record numbers in the file.
        if (archivo->Borrado(r)) continue;
        Fila fila;
        for (std::size_t c = 0; c < archivo->Campos().size(); ++c)
            fila[archivo->Campos()[c].nombre] = archivo->Leer(r, c);
        filas.push_back(std::move(fila));
    }
    return filas;
}

}  // namespace teso::prueba
