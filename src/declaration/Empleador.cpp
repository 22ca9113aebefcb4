/*
 * Reads, checks and writes the employer's record: one line of six ";"-separated fields in the
 * program folder's employer file. Leer takes the first line of the file's first bytes, converting
 * UTF-8 text, and splits it. Registrado adds the messages for a missing or blank record. Problema
 * checks the content first, then what the form's boxes admit, and reports the first field at
 * fault. Grabar writes the line through an ArchivoAtomico.
 */
#include "declaration/Empleador.h"

#include "common/ArchivoAtomico.h"
#include "common/Dialogos.h"
#include "common/Errores_Grales.h"
#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "common/Tokenizen.h"

#include <fstream>

namespace teso {

namespace {
// The CUIT prefixes handed to the CUIT validator in Problema.
const std::vector<std::string> kPrefijosCuit = {"30", "33", "34", "35", "36", "37", "38"};

/// What the employer form's box of a field admits.
struct ReglaCampo {
    const char* nombre;
    std::size_t largo;
    std::string_view permitidos;  ///< empty: any character but a control character
};
// One rule per field, in the field order of Campos and of the written line: code, name, address,
// locality, postal code, CUIT.
constexpr std::array<ReglaCampo, 6> kReglas{{
    {"CODIGO DE EMPLEADOR", 6, "MP0123456789-"},
    {"NOMBRE", 40, ""},
    {"DOMICILIO", 30, ""},
    {"LOCALIDAD", 20, ""},
    {"CODIGO POSTAL", 6, ""},
    {"CUIT", 11, "0123456789"},
}};

/// More than any line of six fields the form can write.
constexpr std::size_t kLargoArchivo = 4096;
}  // namespace

std::optional<Empleador::Campos> Empleador::Leer(const CarpetaPrograma& programa) {
    std::ifstream entrada(programa.Empleador(), std::ios::binary);
    if (!entrada) return std::nullopt;
    // One line of six short fields: what lies past kLargoArchivo is not employer data.
    std::string bytes(kLargoArchivo, '\0');
    entrada.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer keeps only the bytes actually read.
    bytes.resize(static_cast<std::size_t>(entrada.gcount()));
    // Only the text up to the first CR or LF counts, so the line's CR LF ending and any later
    // lines are dropped.
    std::string linea = TextoDelArchivo(bytes.substr(0, bytes.find_first_of("\r\n")));
    Tokenizen partes;
    partes.GenerarCortes(linea, ";");
    Campos campos;
    // Corte is 1-based. The sixth field is read only when the line has more than five, otherwise
    // the CUIT keeps its default value.
    for (int i = 1; i <= 5; ++i) campos[static_cast<std::size_t>(i - 1)] = partes.Corte(i);
    if (partes.TotalCortes() > 5) campos[5] = partes.Corte(6);
    return campos;
}

std::string Empleador::TextoDelArchivo(std::string_view bytes) {
    // A UTF-8 byte order mark is dropped before the UTF-8 check below.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // A file saved by an editor as UTF-8: its letters are converted, not shown garbled.
    if (texto::EsUtf8ConLetrasNoAscii(bytes)) return texto::DesdeUtf8(bytes);
    return std::string(bytes);
}

std::optional<Empleador::Campos> Empleador::Registrado(const CarpetaPrograma& programa, Dialogos& dialogos) {
    auto campos = Leer(programa);
    if (!campos) {
        dialogos.mensaje("NO HAY DATOS DEL EMPLEADOR.\rDEBE IR A LA OPCION 'EMPLEADOR' Y CARGAR LOS DATOS", " INGRESAR",
                         Icono::Ninguno);
        return campos;
    }
    bool vacio = true;
    // A record whose fields are all blank after trimming counts as no record, like a missing file.
    for (const auto& campo : *campos) vacio = vacio && texto::Recortar(campo).empty();
    if (vacio) {
        dialogos.mensaje(T("EL ARCHIVO EMPLEADOR.TXT ESTÁ VACÍO.\rDEBE IR A LA OPCION 'EMPLEADOR' Y CARGAR LOS DATOS"),
                         " INGRESAR", Icono::Ninguno);
        return std::nullopt;
    }
    return campos;
}

EmpleadorMostrado CamposEmpleador::Mostrado() const { return {Codigo(), Nombre(), Empleador::CuitConGuiones(Cuit())}; }

std::string Empleador::CuitConGuiones(const std::string& cuit) {
    // For example, "30123456789" becomes "30-12345678-9".
    return formato::TextoConMascara(cuit, "@@-@@@@@@@@-@");
}

std::optional<std::pair<int, std::string>> Empleador::Problema(const Campos& c) {
    const std::string codigo(texto::Recortar(c.Codigo()));
    // The first letter is checked on the untrimmed code and the length on the trimmed one.
    // "P12345" passes, while "p12345" and "P1234" fail.
    const bool codigoMal =
        c.Codigo().empty() || (c.Codigo().front() != 'P' && c.Codigo().front() != 'M') || codigo.size() != 6;
    // Characters 3 to 10 of the CUIT, the digits after the two-digit prefix, go to the validator
    // as a number together with the CUIT.
    const double documento = numeros::Val(texto::Medio(c.Cuit(), 3, 8));
    const std::array<std::pair<bool, std::string>, 6> condiciones = {{
        {codigoMal, "CODIGO DE EMPLEADOR ERRONEO"},
        {texto::Recortar(c.Nombre()).empty(), "DEBE INGRESAR NOMBRE DE EMPLEADOR"},
        {texto::Recortar(c.Domicilio()).empty(), "DEBE INGRESAR DOMICILIO"},
        {texto::Recortar(c.Localidad()).empty(), "DEBE INGRESAR LOCALIDAD"},
        {texto::Recortar(c.CodigoPostal()).empty(), "DEBE INGRESAR CODIGO POSTAL"},
        {!Errores_Grales::CuitCuilValido(Valor(c.Cuit()), Valor(documento), kPrefijosCuit, 1),
         T("Nº DE CUIT INCORRECTO")},
    }};
    // The first failed condition wins, so an empty name is reported before a bad postal code. The
    // index returned is the field's place in Campos.
    for (std::size_t i = 0; i < condiciones.size(); ++i)
        if (condiciones[i].first) return std::pair{static_cast<int>(i), condiciones[i].second};
    // What the form's boxes let a user type: their lengths and characters, never a control
    // character (a line break would split EMPLEADOR.TXT), never ";" (it separates the fields).
    for (std::size_t i = 0; i < c.size(); ++i) {
        const ReglaCampo& regla = kReglas[i];
        const std::string dato = std::string("EL DATO ") + regla.nombre;
        // Lengths count bytes, so a 41-byte name fails with the 40-character limit.
        if (c[i].size() > regla.largo)
            return std::pair{static_cast<int>(i),
                             dato + T(" ADMITE HASTA ") + std::to_string(regla.largo) + T(" CARACTERES")};
        for (const char caracter : c[i]) {
            // Bytes of 128 and above pass in fields with no character list, so accented letters
            // get through there.
            const auto byte = static_cast<unsigned char>(caracter);
            if (byte < 32 || byte == 127)
                return std::pair{static_cast<int>(i),
                                 dato + T(" NO PUEDE CONTENER CARACTERES DE CONTROL (SALTOS DE LÍNEA, TABULACIONES)")};
            if (caracter == ';') return std::pair{static_cast<int>(i), dato + T(" NO PUEDE CONTENER EL CARACTER ';'")};
            // Code and CUIT take only their listed characters, so "P12A45" fails on the "A".
            if (!regla.permitidos.empty() && regla.permitidos.find(caracter) == std::string_view::npos)
                return std::pair{static_cast<int>(i),
                                 dato + T(" SOLO ADMITE LOS CARACTERES ") + std::string(regla.permitidos)};
        }
    }
    return std::nullopt;
}

std::optional<int> Empleador::DatosErroneos(const Campos& c, Dialogos& dialogos) {
    const auto problema = Problema(c);
    if (!problema) return std::nullopt;
    dialogos.mensaje(problema->second, " ERROR", Icono::Critico);
    // The caller gets the field's index after the message has been shown.
    return problema->first;
}

bool Empleador::Grabar(const CarpetaPrograma& programa, const Campos& c, std::string& error) {
    ArchivoAtomico archivo(programa.Empleador());
    archivo.Escribir(c.Codigo() + ";" + c.Nombre() + ";" + c.Domicilio() + ";" + c.Localidad() + ";" +
                     c.CodigoPostal() + ";" + c.Cuit() + "\r\n");
    if (!archivo.Confirmar()) {
        // The error text names the file and the cause reported by ArchivoAtomico.
        error = "NO SE PUDO GRABAR " + programa.Empleador().string() + ":\r" + archivo.Causa();
        return false;
    }
    return true;
}

}  // namespace teso
