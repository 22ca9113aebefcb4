/*
 * An FTP client over one SesionFtp. ConectarFtp must succeed first: it creates the session, logs
 * in and records the server's features, and every later operation checks that through Preparada.
 * The current folder is kept here as an absolute path and passed to each session call. Listings
 * are parsed as MLSD or LIST depending on those features. The version and duplicate checks move
 * between server folders and always try to end in the sending folder, so the upload and reception
 * check that follow run there. Each failure leaves its cause in ultimoError_, which later messages
 * and status texts read.
 */
#include "transfer/FTPCONECT.h"

#include "common/FechaArchivo.h"
#include "common/Formato.h"
#include "common/Partes.h"
#include "common/Patrones.h"
#include "common/Texto.h"
#include "transfer/ListadoList.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace teso {
namespace {

namespace fs = std::filesystem;

// Deleter for the unique_ptr in SubirArchivo, so the local file is closed on every way out of that
// method.
struct CerrarArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

/// Reads `cuantos` digits from `texto` at `desde`; -1 when they are not all digits.
int Digitos(std::string_view texto, std::size_t desde, std::size_t cuantos) {
    // For "20240131", Digitos(t, 0, 4) gives 2024; a text too short for the range also gives -1.
    int valor = 0;
    for (std::size_t i = desde; i < desde + cuantos; ++i) {
        if (i >= texto.size() || texto[i] < '0' || texto[i] > '9') return -1;
        valor = valor * 10 + (texto[i] - '0');
    }
    return valor;
}

}  // namespace

// No connection is made here; ConectarFtp must be called before any server operation.
FTPCONECT::FTPCONECT(ConfiguracionFtp cuenta, Dialogos& dialogos, const LimitesFtp& limites)
    : cuenta_(std::move(cuenta)), limites_(limites), dialogos_(dialogos) {}

FTPCONECT::~FTPCONECT() = default;

void FTPCONECT::MostrarEstado(const std::string& mensaje) const {
    if (estado_) estado_(mensaje);
}

bool FTPCONECT::ConectarFtp(ControlEstado ControlStatus) {
    // An unreadable setting is shown with its trailing CRs removed, and no session is created.
    if (!cuenta_.invalido.empty()) {
        ultimoError_ = cuenta_.invalido;
        while (!ultimoError_.empty() && ultimoError_.back() == '\r') ultimoError_.pop_back();
        dialogos_.mensaje(ultimoError_, " ERROR", Icono::Critico);
        return false;
    }
    if (cuenta_.servidor.empty() || cuenta_.usuario.empty() || cuenta_.clave.empty()) {
        dialogos_.mensaje("No se puede conectar. Verifique el Nombre de usuario,El nombre del Servidor y la " +
                              T("contraseña que estén establecidas"),
                          "", Icono::Critico);
        return false;
    }
    // The status receiver is taken only once the settings pass, so the early refusals above send
    // no status text.
    estado_ = std::move(ControlStatus);
    MostrarEstado("...Intentando conectar a: " + cuenta_.servidor);
    // A new session replaces any earlier one, and the folder goes back to the root, so a
    // reconnection starts clean.
    sesion_ = std::make_unique<SesionFtp>(cuenta_, limites_);
    conectado_ = false;
    actual_ = "/";
    // The cause is kept in ultimoError_, but the user sees only the generic internet message.
    if (!sesion_->Valida()) {
        ultimoError_ = sesion_->Motivo();
        dialogos_.mensaje(T("Error en la conexión a internet, compruebe la conexión"), " ERROR", Icono::Critico);
        return false;
    }
    // Rasgos fills rasgos_, which later decides between MLSD and LIST in Buscar and whether
    // ConsultarRecibido may use SIZE and MDTM.
    if (!sesion_->Entrar() || !sesion_->Rasgos(rasgos_)) {
        ultimoError_ = sesion_->Motivo();
        MostrarEstado(ultimoError_);
        dialogos_.mensaje("Compruebe los datos del servidor Ftp sin son correctos\r" + ultimoError_, " ERROR",
                          Icono::Critico);
        return false;
    }
    ultimoError_.clear();
    conectado_ = true;
    MostrarEstado("Conectado a: " + cuenta_.servidor);
    return true;
}

// On success the status receiver is dropped, so later status texts go nowhere until the next
// ConectarFtp; without a connection it is kept.
void FTPCONECT::Desconectar() {
    if (!conectado_) {
        MostrarEstado("Error al desconectar");
        return;
    }
    sesion_.reset();
    conectado_ = false;
    MostrarEstado("Desconectado del Servidor");
    estado_ = nullptr;
}

// Guard for every server operation; it sets the no-connection reason so callers can show
// ultimoError_.
bool FTPCONECT::Preparada() {
    if (conectado_ && sesion_) return true;
    ultimoError_ = T("NO HAY CONEXIÓN CON EL SERVIDOR");
    return false;
}

// Resolves the path without the server. With actual_ "/TESOTRF" and "../X/./Y", the parts are
// TESOTRF, then ".." removes it, then X and Y, giving "/X/Y". A ".." at the root stays at the
// root.
std::string FTPCONECT::Absoluta(std::string_view carpeta) const {
    std::vector<std::string_view> partes;
    const std::string completa =
        !carpeta.empty() && carpeta.front() == '/' ? std::string(carpeta) : actual_ + "/" + std::string(carpeta);
    for (const std::string_view parte : Partes(completa, '/')) {
        if (parte.empty() || parte == ".") continue;
        if (parte == "..") {
            if (!partes.empty()) partes.pop_back();
            continue;
        }
        partes.push_back(parte);
    }
    std::string ruta;
    for (const auto parte : partes) ruta += "/" + std::string(parte);
    return ruta.empty() ? "/" : ruta;
}

// actual_ changes only after the server enters the folder, so a failed change keeps the previous
// folder.
bool FTPCONECT::Cambiar(std::string_view destino) {
    if (!Preparada()) return false;
    const std::string absoluta = Absoluta(destino);
    if (!sesion_->EntrarCarpeta(absoluta)) {
        ultimoError_ = sesion_->Motivo();
        return false;
    }
    ultimoError_.clear();
    actual_ = absoluta;
    return true;
}

bool FTPCONECT::CambiarD(std::string_view strDir) {
    if (Cambiar(strDir)) return true;
    dialogos_.mensaje("Error al cambiar de Carpeta\r" + ultimoError_, "", Icono::Ninguno);
    return false;
}

// The listing is always of actual_. LIST dates without a year are completed from today's date.
// Matching entries are moved out of the parsed listing, keeping the server's order.
std::optional<std::vector<ArchivoRemoto>> FTPCONECT::Buscar(std::string_view patron) {
    if (!Preparada()) return std::nullopt;
    std::string cuerpo;
    std::optional<std::vector<ArchivoRemoto>> listado;
    if (!sesion_->Listar(actual_, cuerpo, kLargoMaximoListado, rasgos_.mlsd)) {
        ultimoError_ = sesion_->Motivo();
    } else if (rasgos_.mlsd) {
        listado = LeerListadoMlsd(cuerpo, ultimoError_);
    } else {
        listado = LeerListadoList(cuerpo, FechaHora::Ahora().fecha, ultimoError_);
    }
    if (!listado) {
        MostrarEstado(ultimoError_);
        return std::nullopt;
    }
    std::vector<ArchivoRemoto> hallados;
    for (auto& archivo : *listado)
        if (CoincidePatron(archivo.nombre, patron)) hallados.push_back(std::move(archivo));
    return hallados;
}

void FTPCONECT::AvisarListado() {
    dialogos_.mensaje("NO SE PUDO LEER LA LISTA DE ARCHIVOS DEL SERVIDOR :\r\r" + ultimoError_, " ERROR",
                      Icono::Critico);
}

// Only the first "*.REF" match counts, as a prefix check. For example, ver_act "3.2" accepts
// "3.2.1.REF". An empty listing gives false with the version message.
bool FTPCONECT::VersionActualOk(std::string_view ver_act) {
    bool aceptada = false;
    // Searching another folder after a failed change could accept a file that is not the
    // version file.
    if (CambiarD(kCarpetaVersion)) {
        const auto hallados = Buscar("*.REF");
        if (!hallados)
            AvisarListado();
        else if (!hallados->empty())
            aceptada = hallados->front().nombre.rfind(ver_act, 0) == 0;
        // Only a listing that was read can tell that the version is not accepted: a server
        // that could not list is not an old program.
        if (hallados && !aceptada)
            dialogos_.mensaje("ERROR EN VERSION. NO SE PUEDE TRANSFERIR", "ERROR", Icono::Critico);
    }
    // CambiarD comes first, so the return to the sending folder is tried even when the version
    // folder could not be entered or the version was refused.
    return CambiarD(kCarpetaEnvios) && aceptada;
}

bool FTPCONECT::NoExisteArchivo(std::string_view archivo) {
    // Same employer, period and types, whatever the run code in characters 7 to 12.
    const std::string patron =
        std::string(texto::Medio(archivo, 1, 6)) + "_????_" + std::string(texto::Medio(archivo, 13));
    static constexpr std::string_view kTitulos[] = {"Enviados :", "Procesados :"};
    std::string informe;
    bool revisado = true;
    // Pass 0 lists the caller's current folder and pass 1 lists the processed folder. A failed
    // listing, or a failed change between the passes, stops the loop with revisado false.
    for (std::size_t pasada = 0; pasada < 2 && revisado; ++pasada) {
        const auto hallados = Buscar(patron);
        if (!hallados) {
            AvisarListado();
            revisado = false;
            break;
        }
        if (!hallados->empty()) {
            informe += std::string(kTitulos[pasada]) + "\r";
            // Each listed name is cut to the length of the name being sent.
            for (const auto& hallado : *hallados)
                informe += "     " + hallado.nombre.substr(0, archivo.size()) + "  con fecha " +
                           formato::FechaGeneral(FechaArchivoRemoto(hallado)) + "\r";
        }
        // A folder that cannot be entered leaves that pass unchecked: nothing is sent.
        if (pasada == 0) revisado = CambiarD(kCarpetaProcesados);
    }
    bool resultado = false;
    if (!revisado) {
        resultado = false;
    } else if (informe.empty()) {
        resultado = true;
    } else {
        resultado = dialogos_.preguntar(
            "SE HAN HALLADO EN EL SERVIDOR LAS SIG. SIMILITUDES\r\r" + informe + "\r\rPROCEDE A ENVIAR INFORMACION ?",
            " " + std::string(archivo), Icono::Pregunta, Botones::AceptarCancelar);
    }
    // True only when similar files were found and the user answered Cancel. A failed listing or a
    // clean check leaves it false.
    cancelado_ = revisado && !informe.empty() && !resultado;
    // The upload goes to the current folder: it must be the sending folder.
    return CambiarD(kCarpetaEnvios) && resultado;
}

// The transfer is binary unless TipoTransferencia equals kTransferenciaAscii, so the default 0
// uploads in binary.
bool FTPCONECT::SubirArchivo(const std::string& localArchivo, std::string_view NombreArchivoRemoto) {
    bool subido = false;
    if (Preparada()) {
        std::unique_ptr<std::FILE, CerrarArchivo> origen(std::fopen(localArchivo.c_str(), "rb"));
        std::error_code ec;
        // The size is asked for only when the file opened; otherwise the open failure alone
        // decides the message.
        const auto tamano = origen ? fs::file_size(localArchivo, ec) : 0;
        if (!origen || ec) {
            ultimoError_ = "NO SE PUEDE LEER EL ARCHIVO LOCAL";
        } else {
            subido = sesion_->Subir(actual_, NombreArchivoRemoto, origen.get(), static_cast<std::int64_t>(tamano),
                                    TipoTransferencia != kTransferenciaAscii);
            // ultimoError_ takes the session's reason after any attempt, successful or not.
            ultimoError_ = sesion_->Motivo();
        }
    }
    if (!subido) {
        MostrarEstado(ultimoError_);
        dialogos_.mensaje("ERROR AL SUBIR EL ARCHIVO " + std::string(NombreArchivoRemoto) + "\r" + ultimoError_,
                          " ERROR", Icono::Critico);
    }
    return subido;
}

// Local date and size come from camino plus the untrimmed name, while the server query uses the
// trimmed name. Any value that cannot be obtained keeps its default, which Confirmada then
// rejects.
Recepcion FTPCONECT::Recepcion_Ok(std::string_view archivo, const std::string& camino) {
    Recepcion recepcion;
    recepcion.NombreArchivo = std::string(texto::Recortar(archivo));
    const fs::path local = fs::path(camino) / std::string(archivo);
    if (const auto fecha = FechaArchivo(local.string())) recepcion.fechaCreacionArchivo = *fecha;
    std::error_code ec;
    const auto tamano = fs::file_size(local, ec);
    if (!ec) recepcion.AnchoArchivoEnv = static_cast<std::int64_t>(tamano);
    ArchivoRemoto recibido;
    if (ConsultarRecibido(recepcion.NombreArchivo, recibido)) {
        recepcion.FechaRecArchivo = FechaArchivoRemoto(recibido);
        recepcion.AnchoArchivoRec = recibido.tamano;
    }
    return recepcion;
}

bool FTPCONECT::ConsultarRecibido(std::string_view archivo, ArchivoRemoto& recibido) {
    // SIZE and MDTM are used only on a server without MLSD that offers both. Their time is
    // universal time, hence horaUtc.
    if (!rasgos_.mlsd && rasgos_.tamano && rasgos_.fecha) {
        if (!Preparada()) return false;
        if (!sesion_->Consultar(actual_, archivo, recibido.tamano, recibido.modificado)) {
            ultimoError_ = sesion_->Motivo();
            return false;
        }
        recibido.nombre = std::string(archivo);
        recibido.horaUtc = true;
        return true;
    }
    // Buscar matches without regard to letter case, but only an exact name is taken as the
    // uploaded file.
    const auto hallados = Buscar(archivo);
    if (!hallados) return false;
    for (const auto& hallado : *hallados) {
        if (hallado.nombre == archivo) {
            recibido = hallado;
            return true;
        }
    }
    ultimoError_ = "NO EXISTE EL ARCHIVO EN EL SERVIDOR";
    return false;
}

bool FTPCONECT::Confirmada(const Recepcion& recepcion) {
    // A failed query leaves AnchoArchivoRec at zero, so it can never confirm even when no local
    // size was read.
    return recepcion.AnchoArchivoRec > 0 && recepcion.AnchoArchivoRec == recepcion.AnchoArchivoEnv &&
           recepcion.FechaRecArchivo.fecha.Valida();
}

FechaHora FTPCONECT::FechaArchivoRemoto(const ArchivoRemoto& archivo) {
    const std::string_view m = archivo.modificado;
    FechaHora momento;
    // modificado is "YYYYMMDDhhmmss": "20240131235959" gives 2024-01-31 23:59:59. A short or
    // non-digit field gives -1 and fails the check below.
    momento.fecha = {Digitos(m, 0, 4), Digitos(m, 4, 2), Digitos(m, 6, 2)};
    momento.hora = Digitos(m, 8, 2);
    momento.minuto = Digitos(m, 10, 2);
    momento.segundo = Digitos(m, 12, 2);
    const bool valida = momento.fecha.Valida() && momento.hora >= 0 && momento.hora < 24 && momento.minuto >= 0 &&
                        momento.minuto < 60 && momento.segundo >= 0 && momento.segundo < 61;
    // Any out-of-range part gives the default FechaHora; seconds up to 60 are accepted.
    if (!valida) return {};
    if (!archivo.horaUtc) return momento;
    std::tm utc{};
    utc.tm_year = momento.fecha.anio - 1900;
    utc.tm_mon = momento.fecha.mes - 1;
    utc.tm_mday = momento.fecha.dia;
    utc.tm_hour = momento.hora;
    utc.tm_min = momento.minuto;
    utc.tm_sec = momento.segundo;
    // The fields are read as universal time by timegm and then turned into the workstation's local
    // time.
    return FechaHora::Local(timegm(&utc));
}

}  // namespace teso
