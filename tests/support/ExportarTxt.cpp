/*
 * Converts the four DBF input tables into the fixed-width TXT files the conversion reads.
 * ExportarTxt fetches each file's layout, Exportar finds the table, maps each layout field to a
 * DBF column and streams every live record as one line, and Columnas formats each value into its
 * field's columns.
 */
#include "support/ExportarTxt.h"

#include "common/Formato.h"
#include "data/ArchivoDbf.h"
#include "data/RutaTabla.h"
#include "txtcapture/DisenoTXT.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace teso::prueba {

namespace {

/// The columns of one field: a text cut or filled with blanks, a number as its digits with
/// the decimals implied, a date in the short form.
std::string Columnas(const CampoTXT& campo, const Valor& valor) {
    std::string texto;
    switch (campo.tipo) {
        case 'N': {
            if (valor.EsNulo()) break;
            // Numbers are scaled to integers by their decimals: 10,5 with 2 decimals becomes 1050,
            // which the zero pattern of width 6 writes as 001050.
            const double entero = std::round(valor.Numero() * std::pow(10.0, campo.decimales));
            const std::string digitos = formato::Numero(std::fabs(entero), std::string(campo.ancho, '0'));
            // A negative value keeps only its last ancho-1 digits behind the sign: -150 in width 5
            // gives 00150, then -0150.
            texto = entero < 0 ? "-" + digitos.substr(digitos.size() - (campo.ancho - 1)) : digitos;
            break;
        }
        case 'D':
            if (valor.EsFecha()) texto = formato::FechaCorta(valor.FechaValor());
            break;
        default: texto = valor.ComoTexto(); break;
    }
    // resize both cuts a long text to the field width and pads a short or empty one with blanks,
    // so a null number or a non-date fills its columns with spaces.
    texto.resize(campo.ancho, ' ');
    return texto;
}

struct CerrarArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool Exportar(const DisenoTXT& diseno, const std::filesystem::path& origen, const std::filesystem::path& destino,
              std::string_view finDeLinea, std::string& error) {
    const auto tabla = ruta_tabla::Buscar(origen, diseno.DestinoDBF());
    if (!tabla) {
        error = "no se encuentra " + diseno.DestinoDBF() + " en " + origen.string();
        return false;
    }
    const auto dbf = ArchivoDbf::Abrir(*tabla, error);
    if (!dbf) return false;
    std::vector<int> indices;
    for (const auto& campo : diseno.Campos()) indices.push_back(dbf->IndiceCampo(campo.nombre));
    const auto ruta = destino / diseno.ArchivoTXT();
    std::unique_ptr<std::FILE, CerrarArchivo> archivo(std::fopen(ruta.c_str(), "wb"));
    if (!archivo) {
        error = "no se puede escribir " + ruta.string();
        return false;
    }
    std::string linea;
    for (std::uint32_t r = 0; r < dbf->CantidadRegistros(); ++r) {
        if (dbf->Borrado(r)) continue;
        linea.clear();
        for (std::size_t i = 0; i < indices.size(); ++i) {
            // A field with a negative column index is written from an empty Valor instead of being
            // read.
            const Valor valor = indices[i] < 0 ? Valor() : dbf->Leer(r, static_cast<std::size_t>(indices[i]));
            linea += Columnas(diseno.Campos()[i], valor);
        }
        linea += finDeLinea;
        if (std::fwrite(linea.data(), 1, linea.size(), archivo.get()) != linea.size()) {
            error = "no se puede escribir " + ruta.string();
            return false;
        }
    }
    // release hands the FILE back so the result of closing it can be checked without the deleter
    // closing it again; on the earlier returns the unique_ptr closes it and the partial file
    // stays.
    if (std::fclose(archivo.release()) != 0) {
        error = "no se puede escribir " + ruta.string();
        return false;
    }
    return true;
}

}  // namespace

bool ExportarTxt(const std::filesystem::path& origen, const std::filesystem::path& destino,
                 std::string_view codigoEmpleador, std::string& error, std::string_view finDeLinea) {
    const CarpetaPrograma sinPrograma{std::filesystem::path()};
    std::filesystem::create_directories(destino);
    // The files are exported in this order and the first failure stops the rest, leaving the files
    // already written in destino.
    for (const char* archivo : {"DATOSEMP.TXT", "AFILIADO.TXT", "REVISTA.TXT", "SALARIO.TXT"}) {
        const auto diseno = DisenoTXT::Para(archivo, codigoEmpleador, sinPrograma);
        if (!diseno || !Exportar(*diseno, origen, destino, finDeLinea, error)) return false;
    }
    return true;
}

}  // namespace teso::prueba
