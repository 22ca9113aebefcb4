/*
 * Implements the tesodj commands that register the employer, verify a folder of tables, add a
 * report to the sending archive and show a report's decoded lines, plus the help text and the
 * folder preparation they share. Each command builds the program folder object and reports through
 * console dialogs. It writes the paths of the files it produces to standard output, one per line,
 * and turns its outcome into one of the Salida exit statuses. Most commands call PrepararPrograma
 * first so the working folders exist before anything is read or written; ComandoMostrar only reads
 * and skips it.
 */
#include "cli/ComandosTesodj.h"

#include "cli/DialogosConsola.h"
#include "cli/PantallaConsola.h"
#include "common/CarpetaPrograma.h"
#include "common/LectorLineasCodificadas.h"
#include "common/ReglasEntrada.h"
#include "common/Texto.h"
#include "declaration/ChequeoReporte.h"
#include "declaration/Empleador.h"
#include "declaration/Verificacion.h"
#include "transfer/AdicionarZip.h"

#include <cstdio>

namespace teso::cli {

namespace {

/// Arguments arrive in the terminal's UTF-8; the core works in Windows-1252.
std::string Entrada(const std::string& utf8) { return texto::DesdeUtf8(utf8); }

}  // namespace

// Returns true as soon as the folders exist; otherwise the error text from CrearCarpetasTrabajo is
// shown unchanged as the message.
bool PrepararPrograma(const CarpetaPrograma& programa, Dialogos& dialogos) {
    std::string error;
    if (programa.CrearCarpetasTrabajo(error)) return true;
    dialogos.mensaje(error, " ERROR", Icono::Critico);
    return false;
}

// Lists every command with its arguments, and the meaning of exit statuses 0 to 3, which match the
// Salida values.
std::string Ayuda() {
    return "tesodj: verificación y generación de la Declaración Jurada sin pantalla.\n"
           "\n"
           "Uso:\n"
           "  tesodj empleador CODIGO NOMBRE DOMICILIO LOCALIDAD CODPOSTAL CUIT [--programa DIR]\n"
           "      Valida los datos del empleador y los graba en EMPLEADOR.TXT.\n"
           "  tesodj verificar CARPETA --ddjj N --mes M [--programa DIR]\n"
           "      Verifica las cuatro tablas de CARPETA y, sin errores, genera la declaración,\n"
           "      las tablas finales y el archivo comprimido para enviar.\n"
           "  tesodj adicionar-zip REPORTE.DJ [--programa DIR]\n"
           "      Incorpora el reporte y sus dos archivos compañeros al archivo para enviar.\n"
           "  tesodj convertir-txt CARPETA [ARCHIVO.TXT ...] [--programa DIR]\n"
           "      Verifica el ancho de línea de los archivos de texto de CARPETA (los cuatro\n"
           "      presentes si no se nombra ninguno) y los convierte en las tablas de la carpeta\n"
           "      TABLAS_TRANSFER del programa, que luego se verifican con tesodj verificar.\n"
           "  tesodj mostrar REPORTE.DJ [--programa DIR]\n"
           "      Muestra las líneas decodificadas de un reporte de declaración.\n"
           "  tesodj pdf REPORTE.DJ [--salida ARCHIVO.pdf] [--papel A4|Legal] [--programa DIR]\n"
           "      Graba las hojas de la declaración en un PDF, una página por hoja (por omisión\n"
           "      IMPRESIONES/REPORTE.DJ.pdf en la carpeta del programa, papel A4).\n"
           "  tesodj png REPORTE.DJ --hoja N --salida ARCHIVO.png [--programa DIR]\n"
           "      Graba la hoja N de la declaración como imagen PNG.\n"
           "  tesodj enviar ARCHIVO.ZIP [--si] [--programa DIR]\n"
           "      Envía un archivo de ENVIOS al servidor FTP del instituto (cuenta en TESO.INI)\n"
           "      tras verificar su versión y si ya fue enviado, y graba el acuse de recibo en\n"
           "      RECIBOS. Las preguntas se responden en la terminal; --si las acepta. Termina\n"
           "      con 0 si envió y grabó el acuse, 1 si lo detuvo un control del archivo o una\n"
           "      respuesta, 3 si falló la comunicación.\n"
           "  tesodj configurar-ftp [--servidor H] [--puerto N] [--usuario U] [--tls no|intentar|requerido]\n"
           "                        [--ca ARCHIVO.pem] [--clave-stdin] [--probar] [--programa DIR]\n"
           "      Cambia la cuenta FTP de TESO.INI; la clave se lee de la entrada estándar.\n"
           "      --probar se conecta y lista /TESOTRF/VERSION.\n"
           "  tesodj recibo ARCHIVO.REC [--programa DIR]\n"
           "      Muestra los datos de un acuse de recibo.\n"
           "  tesodj --help\n"
           "\n"
           "--programa DIR  carpeta del programa (por omisión, la del ejecutable si tiene las\n"
           "                tablas modelo; si no, ~/.local/share/teso, preparada en el primer uso).\n"
           "\n"
           "Los mensajes van a la salida de errores; los archivos generados, uno por línea,\n"
           "a la salida estándar.\n"
           "Estado de salida: 0 éxito; 1 errores hallados en los datos (el reporte queda);\n"
           "2 entrada rechazada sin producir nada (un dato o argumento no admitido, un archivo\n"
           "que falta o está dañado, otro empleador u otro período, otra corrida en curso);\n"
           "3 falla del sistema (disco lleno, sin permiso, un archivo que no se puede grabar).\n";
}

int ComandoEmpleador(const std::filesystem::path& raiz, const std::vector<std::string>& argumentos) {
    DialogosConsola dialogos;
    // The count is checked before the folder is prepared, so a wrong number of arguments changes
    // nothing and returns 2.
    if (argumentos.size() != 6) {
        std::fputs("tesodj empleador: se esperan seis datos (ver tesodj --help)\n", stderr);
        return kSalidaRechazada;
    }
    const CarpetaPrograma programa(raiz);
    if (!PrepararPrograma(programa, dialogos)) return kSalidaFalla;
    Empleador::Campos campos;
    // Each argument fills the field at the same position, after conversion from UTF-8.
    for (std::size_t i = 0; i < campos.size(); ++i) campos[i] = Entrada(argumentos[i]);
    // The form upper-cases every key typed.
    for (auto& campo : campos) campo = texto::Mayusculas(campo);
    // Validation comes before Grabar, so a refused value returns 2 without this command writing
    // anything.
    if (Empleador::DatosErroneos(campos, dialogos)) return kSalidaRechazada;
    std::string error;
    if (!Empleador::Grabar(programa, campos, error)) {
        dialogos.mensaje(error, " ERROR", Icono::Critico);
        return kSalidaFalla;
    }
    dialogos.mensaje("EMPLEADOR OK", " OK", Icono::Ninguno);
    // The path of the saved file goes to standard output, like every produced file.
    std::printf("%s\n", programa.Empleador().c_str());
    return kSalidaOk;
}

int ComandoVerificar(const std::filesystem::path& raiz, const std::string& carpeta, const std::string& ddjj,
                     const std::string& mes) {
    DialogosConsola dialogos;
    const CarpetaPrograma programa(raiz);
    if (!PrepararPrograma(programa, dialogos)) return kSalidaFalla;

    // The registered employer is needed twice: a missing employer file is refused with 2, and the
    // employer's shown name is passed to the verification.
    const auto empleador = Empleador::Registrado(programa, dialogos);
    if (!empleador) return kSalidaRechazada;
    std::error_code ec;
    // A relative folder is resolved against the current directory. A folder that cannot be
    // resolved or is not a directory counts as refused input, not as a system failure.
    const auto datos = std::filesystem::absolute(carpeta, ec);
    if (ec || !std::filesystem::is_directory(datos, ec)) {
        dialogos.mensaje("NO SE PUEDE ACCEDER A LA CARPETA", " ERROR", Icono::Critico);
        return kSalidaRechazada;
    }
    auto pantalla = PantallaConsola::ErrorEstandar();
    // Progress goes to standard error through the console screen, which leaves standard output for
    // the list of files.
    Verificacion verificacion(programa, pantalla, dialogos);
    // The folder is normalised before it is passed on, and the DDJJ and month numbers are
    // converted from UTF-8 before they are checked.
    const auto resultado =
        verificacion.Ejecutar({datos.lexically_normal().string(), Entrada(ddjj), Entrada(mes), empleador->Mostrado()});
    // The main screen shows a mark beside a box without a valid number; here it is a message.
    const auto marca = [&dialogos](NumeroDeclaracion numero, TextoUtf8 texto) {
        // Builds, e.g., "Nº Dec. Jurada: <- Ingrese Dato Válido (--ddjj: de 1 a N dígitos,
        // distinto de cero)", where N is the length rule for that number.
        dialogos.mensaje(
            T(texto) + T(": de 1 a ") + std::to_string(Regla(numero).largo) + T(" dígitos, distinto de cero)"),
            " ERROR", Icono::Critico);
    };
    // The two numbers are checked independently, so two bad numbers give two messages.
    if (resultado.entrada.marcas.numeroDDJJ)
        marca(NumeroDeclaracion::DDJJ, Utf8("Nº Dec. Jurada: <- Ingrese Dato Válido (--ddjj"));
    if (resultado.entrada.marcas.numeroDelMes)
        marca(NumeroDeclaracion::DelMes, Utf8("Nº Dec. Jurada del mes: <- Ingrese Dato Válido (--mes"));
    // Files are listed before the exit status is chosen, so a run that ends with errors still
    // prints what it produced.
    for (const auto& archivo : resultado.archivos) std::printf("%s\n", archivo.c_str());
    switch (resultado.fin) {
        // A clean run must produce exactly six files; a clean run with any other count is treated
        // as a system failure.
        case ResultadoCorrida::Limpia: return resultado.archivos.size() == 6 ? kSalidaOk : kSalidaFalla;
        case ResultadoCorrida::ConErrores: return kSalidaErrores;
        case ResultadoCorrida::Rechazada: return kSalidaRechazada;
        // A table that cannot be read is the data's fault, as in the detection.
        case ResultadoCorrida::Fallida: return resultado.tablaIlegible ? kSalidaRechazada : kSalidaFalla;
        // Pending and stopped runs fall through to the final return of 3.
        case ResultadoCorrida::Pendiente:
        case ResultadoCorrida::Detenida: break;
    }
    return kSalidaFalla;
}

int ComandoAdicionarZip(const std::filesystem::path& raiz, const std::string& reporte) {
    DialogosConsola dialogos;
    const CarpetaPrograma programa(raiz);
    if (!PrepararPrograma(programa, dialogos)) return kSalidaFalla;
    AdicionarZip adicionar(raiz, dialogos);
    // A path argument is reduced to its file name before it is passed to Adicionar.
    const std::string nombre = std::filesystem::path(Entrada(reporte)).filename().string();
    // Only a failure while writing gives 3; any other refusal of the report gives 2.
    if (!adicionar.Adicionar(nombre)) return adicionar.FallaDeEscritura() ? kSalidaFalla : kSalidaRechazada;
    // The printed archive path is in ENVIOS, and its name comes from the report name through
    // NombreArchivoZip.
    std::printf("%s\n", (programa.Envios() / AdicionarZip::NombreArchivoZip(nombre)).c_str());
    return kSalidaOk;
}

int ComandoMostrar(const std::filesystem::path& raiz, const std::string& reporte) {
    DialogosConsola dialogos;
    const CarpetaPrograma programa(raiz);
    std::filesystem::path ruta = reporte;
    std::error_code ec;
    // A path that is not an existing file is looked up by its file name in REPORTES_OK.
    if (!std::filesystem::is_regular_file(ruta, ec)) ruta = programa.ReportesOk() / ruta.filename();
    const std::string nombre = Entrada(ruta.filename().string());
    // The whole file is checked before its first line is shown: a companion by its one line,
    // anything else as a declaration report.
    const std::string extension = texto::Mayusculas(ruta.extension().string());
    // The extension is compared in upper case, so .dj1 qualifies too. A companion's number comes
    // from the last digit of the extension, e.g. ".DJ2" gives 2.
    const EstadoReporte estado = extension == ".DJ1" || extension == ".DJ2"
                                     ? ChequeoReporte::RevisarCompanero(ruta, extension.back() - '0')
                                     : ChequeoReporte::Revisar(ruta);
    if (!estado.Sano()) {
        dialogos.mensaje(estado.Mensaje(nombre), " ERROR", Icono::Critico);
        return kSalidaRechazada;
    }
    LectorLineasCodificadas lineas(ruta);
    std::string plana;
    LectorLineasCodificadas::Resultado leida;
    // Lines are printed as they are decoded; the loop stops at the first result that is not a
    // line.
    while ((leida = lineas.Siguiente(plana)) == LectorLineasCodificadas::Resultado::Linea)
        std::printf("%s\n", texto::AUtf8(plana).c_str());
    if (leida == LectorLineasCodificadas::Resultado::Danada) {
        // Changed between the check and the reading.
        dialogos.mensaje(EstadoReporte{EstadoReporte::Tipo::Danado, lineas.DescribirDano()}.Mensaje(nombre), " ERROR",
                         Icono::Critico);
        return kSalidaRechazada;
    }
    return kSalidaOk;
}

}  // namespace teso::cli
