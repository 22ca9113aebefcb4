/*
 * Wraps one libcurl easy handle as an FTP session that performs one operation per call. Each
 * public operation first calls Preparar, which resets the handle, rebuilds the URL from the
 * account, folder and name, and sets the common options. The operation then adds its own options
 * and runs the transfer. Depurar collects the server's incoming reply lines into the Manija, so
 * MotivoCurl can word failures from both the libcurl code and the last reply, and Rasgos can read
 * FEAT. Listings are gathered by Acumular up to a limit, and uploads are fed from a FILE by
 * LeerArchivo.
 */
#include "transfer/SesionFtp.h"

#include "common/Partes.h"
#include "common/Texto.h"

#include <curl/curl.h>

#include <ctime>

namespace teso {
namespace {

/// The code of a server reply line ("530 Login incorrect." gives 530); 0 when it is none.
int CodigoRespuesta(std::string_view linea) {
    // Only the first three characters are checked, so "530-..." continuation lines and a bare
    // "530" give 530 too, while "53" or "abc" give 0.
    if (linea.size() < 3) return 0;
    int codigo = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (linea[i] < '0' || linea[i] > '9') return 0;
        codigo = codigo * 10 + (linea[i] - '0');
    }
    return codigo;
}

/// Whether the server's refusal speaks of encryption ("530 Non-anonymous sessions must use
/// encryption.", "550 SSL/TLS required on the control channel").
bool PideTls(std::string_view respuesta) {
    // The match is on substrings, so "INSECURE" also counts; it is consulted only for a refused
    // login.
    const std::string mayus = texto::Mayusculas(respuesta);
    for (const char* palabra : {"TLS", "SSL", "ENCRYPT", "SECURE"})
        if (mayus.find(palabra) != std::string::npos) return true;
    return false;
}

/// Spanish reason of a libcurl failure, in words a clerk can act on; `respuesta` is the
/// server's last reply line (may be empty), which tells some causes apart.
std::string MotivoCurl(CURLcode codigo, std::string_view respuesta) {
    const int servidor = CodigoRespuesta(respuesta);
    // Checked before the libcurl code: 452 or 552 means no space whatever libcurl reported, e.g.
    // an upload refused with "552 Quota exceeded".
    if (servidor == 452 || servidor == 552) return "NO HAY ESPACIO EN EL SERVIDOR";
    switch (codigo) {
        case CURLE_COULDNT_RESOLVE_HOST: return "NO SE ENCUENTRA EL SERVIDOR (NOMBRE DESCONOCIDO)";
        case CURLE_COULDNT_CONNECT: return T("EL SERVIDOR RECHAZÓ LA CONEXIÓN (PUERTO CERRADO O SIN SERVICIO)");
        case CURLE_OPERATION_TIMEDOUT: return T("SE AGOTÓ EL TIEMPO DE ESPERA DEL SERVIDOR");
        // A refused login whose reply mentions TLS, SSL, encryption or security is reported as the
        // server demanding TLS rather than as wrong credentials.
        case CURLE_LOGIN_DENIED:
            if (PideTls(respuesta)) return T("EL SERVIDOR EXIGE CONEXIÓN SEGURA: PONGA TLS=requerido EN TESO.INI");
            return T("EL SERVIDOR RECHAZÓ EL USUARIO O LA CLAVE");
        case CURLE_REMOTE_ACCESS_DENIED: return T("EL SERVIDOR NEGÓ EL ACCESO A LA CARPETA O AL ARCHIVO");
        case CURLE_REMOTE_FILE_NOT_FOUND: return "NO EXISTE EL ARCHIVO EN EL SERVIDOR";
        case CURLE_FTP_COULDNT_RETR_FILE: return T("EL SERVIDOR NO ENTREGÓ LO PEDIDO");
        case CURLE_UPLOAD_FAILED: return T("EL SERVIDOR RECHAZÓ EL ARCHIVO");
        case CURLE_QUOTE_ERROR: return T("EL SERVIDOR RECHAZÓ LA ORDEN");
        case CURLE_READ_ERROR: return "NO SE PUEDE LEER EL ARCHIVO LOCAL";
        case CURLE_WRITE_ERROR: return "NO SE PUEDE GRABAR LO RECIBIDO DEL SERVIDOR";
        case CURLE_USE_SSL_FAILED: return T("EL SERVIDOR NO ADMITE CONEXIÓN SEGURA (TLS)");
        case CURLE_PEER_FAILED_VERIFICATION:
            return T(
                "EL CERTIFICADO DEL SERVIDOR NO ES DE CONFIANZA O FUE EMITIDO PARA OTRO NOMBRE (VEA CA= EN "
                "TESO.INI)");
        case CURLE_SSL_CACERT_BADFILE: return T("NO SE PUEDE LEER EL ARCHIVO DE CERTIFICADO INDICADO EN CA=");
        case CURLE_SSL_CONNECT_ERROR: return T("NO SE PUDO ESTABLECER LA CONEXIÓN SEGURA (TLS) CON EL SERVIDOR");
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_FTP_ACCEPT_FAILED:
        case CURLE_FTP_CANT_GET_HOST:
        case CURLE_FTP_WEIRD_PASV_REPLY:
        case CURLE_FTP_WEIRD_227_FORMAT:
        case CURLE_FTP_WEIRD_SERVER_REPLY: return T("SE PERDIÓ LA CONEXIÓN CON EL SERVIDOR");
        case CURLE_OUT_OF_MEMORY: return "MEMORIA INSUFICIENTE";
        default: break;
    }
    // Any other code is shown by its number, so an unknown failure still reaches the user with
    // something to quote.
    return T("ERROR DE COMUNICACIÓN FTP ") + std::to_string(static_cast<int>(codigo));
}

/// A host name, an IPv4 address or an IPv6 address; anything else could change the URL.
bool ServidorAdmisible(std::string_view servidor) {
    // Only letters, digits, '.', '-', '_' and ':' pass; '/', '@', '?', '#' and blanks are refused.
    // ':' is admitted for IPv6 literals, which Preparar wraps in brackets.
    if (servidor.empty()) return false;
    for (const char c : servidor) {
        const bool admitido = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                              c == '-' || c == ':' || c == '_';
        if (!admitido) return false;
    }
    return true;
}

std::size_t Descartar(char* /*datos*/, std::size_t tamano, std::size_t cantidad, void* /*usuario*/) {
    // Claims every byte so libcurl treats the write as complete and the operation goes on with
    // nothing printed.
    return tamano * cantidad;
}

/// The receiver of a listing: appends up to a limit, then refuses (the transfer stops).
struct Acumulador {
    std::string* cuerpo;
    std::size_t limite;
    bool excedido = false;
};

std::size_t Acumular(char* datos, std::size_t tamano, std::size_t cantidad, void* usuario) {
    auto& a = *static_cast<Acumulador*>(usuario);
    const std::size_t largo = tamano * cantidad;
    // Checked before appending, so the body never exceeds limite; returning a count other than
    // largo makes libcurl stop the transfer with a write error.
    if (a.cuerpo->size() + largo > a.limite) {
        a.excedido = true;
        return 0;
    }
    a.cuerpo->append(datos, largo);
    return largo;
}

// Returns the items read; 0 at end of file ends the upload, while a read error aborts it so the
// upload fails instead of ending as if complete.
std::size_t LeerArchivo(char* datos, std::size_t tamano, std::size_t cantidad, void* usuario) {
    auto* archivo = static_cast<std::FILE*>(usuario);
    const std::size_t leidos = std::fread(datos, tamano, cantidad, archivo);
    if (leidos == 0 && std::ferror(archivo)) return CURL_READFUNC_ABORT;
    return leidos;
}

// Called by libcurl during transfers once NOPROGRESS is off; the progress figures are ignored, and
// returning 0 never aborts anything.
int Esperando(void* usuario, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& alEsperar = *static_cast<const std::function<void()>*>(usuario);
    if (alEsperar) alEsperar();
    return 0;
}

/// The server's reply lines of one operation, kept for telling causes apart and for FEAT.
/// Only what the server sent is kept: the lines we send (with the password) never are.
struct Respuestas {
    std::string texto;
    static constexpr std::size_t kLimite = 64 * 1024;
};

// Only CURLINFO_HEADER_IN, the server's replies, is kept; a chunk that would pass 64 KiB is
// dropped whole, so the text stays bounded.
int Depurar(CURL* /*curl*/, curl_infotype tipo, char* datos, std::size_t largo, void* usuario) {
    auto& respuestas = *static_cast<Respuestas*>(usuario);
    if (tipo == CURLINFO_HEADER_IN && respuestas.texto.size() + largo <= Respuestas::kLimite)
        respuestas.texto.append(datos, largo);
    return 0;
}

/// The last line of `texto` that is a reply ("530 ..."), or "".
std::string_view UltimaRespuesta(std::string_view texto) {
    // Keeps overwriting, so the last coded line wins, e.g. a final "530 Login incorrect." after
    // "331 Password required".
    std::string_view ultima;
    for (const std::string_view linea : Lineas(texto))
        if (CodigoRespuesta(linea) != 0) ultima = linea;
    return ultima;
}

// Deleter so the FEAT command list is freed with curl_slist_free_all on every return from Rasgos.
struct LiberarLista {
    void operator()(curl_slist* lista) const { curl_slist_free_all(lista); }
};

}  // namespace

// Owns the easy handle and the reply buffer whose address libcurl gets as DEBUGDATA. Copying is
// deleted so the handle is cleaned up once, and SesionFtp holds the Manija through unique_ptr, so
// that address does not move.
struct SesionFtp::Manija {
    CURL* curl = nullptr;
    std::string url;
    Respuestas respuestas;
    // curl_easy_init may return null; Valida and Preparar report that instead of using the handle.
    Manija() : curl(curl_easy_init()) {}
    ~Manija() {
        if (curl != nullptr) curl_easy_cleanup(curl);
    }
    Manija(const Manija&) = delete;
    Manija& operator=(const Manija&) = delete;
};

SesionFtp::SesionFtp(ConfiguracionFtp cuenta, const LimitesFtp& limites)
    : cuenta_(std::move(cuenta)), limites_(limites), manija_(std::make_unique<Manija>()) {}

SesionFtp::~SesionFtp() = default;

bool SesionFtp::Valida() const { return manija_->curl != nullptr; }

bool SesionFtp::NombreAdmisible(std::string_view nombre) {
    // The three-character view includes NUL, which a plain literal would stop at; CR, LF or NUL
    // could end or split the FTP command that carries the name.
    return nombre.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool SesionFtp::Preparar(std::string_view carpeta, std::string_view nombre) {
    motivo_.clear();
    if (manija_->curl == nullptr) {
        motivo_ = T("NO SE PUDO INICIAR LA COMUNICACIÓN FTP");
        return false;
    }
    if (!ServidorAdmisible(cuenta_.servidor)) {
        motivo_ = T("EL NOMBRE DEL SERVIDOR NO ES VÁLIDO");
        return false;
    }
    // A '/' in the file name would reach another folder; the folder may hold '/', which is split
    // part by part below.
    if (!NombreAdmisible(carpeta) || !NombreAdmisible(nombre) || nombre.find('/') != std::string_view::npos) {
        motivo_ = T("EL NOMBRE DEL ARCHIVO O DE LA CARPETA NO ES VÁLIDO");
        return false;
    }
    // Per-operation options must be set after Preparar, because the reset below clears every
    // option of the previous call (UPLOAD, NOBODY, QUOTE, CUSTOMREQUEST, the receivers).
    CURL* c = manija_->curl;
    curl_easy_reset(c);  // keeps the open connection

    // "%2F" makes the first folder the server's root instead of the login folder; with one
    // CWD per operation the server sees "CWD /TESOTRF/VERSION".
    std::string url = "ftp://";
    url += cuenta_.servidor.find(':') != std::string::npos ? "[" + cuenta_.servidor + "]" : cuenta_.servidor;
    url += ":" + std::to_string(cuenta_.puerto) + "/%2F";
    for (const std::string_view parte : Partes(carpeta, '/')) {
        // Empty parts from leading, doubled or trailing '/' are skipped; each part is
        // percent-escaped, so blanks, '#' or '?' stay inside it.
        if (parte.empty()) continue;
        char* escapada = curl_easy_escape(c, parte.data(), static_cast<int>(parte.size()));
        if (escapada == nullptr) {
            motivo_ = "MEMORIA INSUFICIENTE";
            return false;
        }
        url += escapada;
        url += '/';
        curl_free(escapada);
    }
    // Only an empty carpeta or one made of slashes leaves the URL ending in "%2F"; the slash marks
    // a folder, and the escaped name, if any, follows it.
    if (url.back() != '/') url += '/';
    if (!nombre.empty()) {
        char* escapado = curl_easy_escape(c, nombre.data(), static_cast<int>(nombre.size()));
        if (escapado == nullptr) {
            motivo_ = "MEMORIA INSUFICIENTE";
            return false;
        }
        url += escapado;
        curl_free(escapado);
    }
    manija_->url = std::move(url);

    curl_easy_setopt(c, CURLOPT_URL, manija_->url.c_str());
    // User and password go in as options, not in the URL, so their characters need no escaping.
    curl_easy_setopt(c, CURLOPT_USERNAME, cuenta_.usuario.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, cuenta_.clave.c_str());
    // Keeps libcurl from using signals for its timeouts.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // One CWD to the whole path, which together with the "%2F" prefix starts at the server's root.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limites_.conexionSegundos);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, limites_.respuestaSegundos);
    // A transfer slower than velocidadMinima bytes per second for lentoSegundos seconds is
    // abandoned.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, limites_.velocidadMinima);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limites_.lentoSegundos);
    curl_easy_setopt(c, CURLOPT_TCP_KEEPALIVE, 1L);
    // The callback is installed only when alEsperar is set, and NOPROGRESS off is what makes
    // libcurl call it; the pointer is to the member, which lives as long as the session.
    if (limites_.alEsperar) {
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Esperando);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &limites_.alEsperar);
    }
    // Requerido fails when the server refuses TLS, Intentar goes on without it, and any other
    // value uses none.
    const long tls = cuenta_.tls == UsoTls::Requerido  ? static_cast<long>(CURLUSESSL_ALL)
                     : cuenta_.tls == UsoTls::Intentar ? static_cast<long>(CURLUSESSL_TRY)
                                                       : static_cast<long>(CURLUSESSL_NONE);
    curl_easy_setopt(c, CURLOPT_USE_SSL, tls);
    // Minimum and maximum are both TLS 1.2, so only that version can be negotiated.
    curl_easy_setopt(c, CURLOPT_SSLVERSION,
                     static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
    // Without ca, libcurl's default certificate store is used.
    if (!cuenta_.ca.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, cuenta_.ca.c_str());
    // Cleared per operation so UltimaRespuesta and Rasgos see only this call's replies.
    manija_->respuestas.texto.clear();
    // VERBOSE must be on for libcurl to call the debug function at all.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, Depurar);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &manija_->respuestas);
    // Without a receiver libcurl writes what it gets (and, with NOBODY, its pseudo-headers)
    // to standard output.
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Descartar);
    return true;
}

bool SesionFtp::Ejecutar() {
    const CURLcode codigo = curl_easy_perform(manija_->curl);
    if (codigo == CURLE_OK) return true;
    // The last coded reply of this call refines the wording, e.g. CURLE_UPLOAD_FAILED after "552
    // ..." becomes the no-space message.
    motivo_ = MotivoCurl(codigo, UltimaRespuesta(manija_->respuestas.texto));
    return false;
}

bool SesionFtp::Entrar() {
    // A body-less request to the server's root: libcurl connects and logs in without transferring
    // anything.
    if (!Preparar("/", "")) return false;
    curl_easy_setopt(manija_->curl, CURLOPT_NOBODY, 1L);
    return Ejecutar();
}

bool SesionFtp::EntrarCarpeta(std::string_view carpeta) {
    if (!Preparar(carpeta, "")) return false;
    // Success means the folder exists and the server let the session change into it.
    curl_easy_setopt(manija_->curl, CURLOPT_NOBODY, 1L);
    return Ejecutar();
}

bool SesionFtp::Rasgos(RasgosFtp& rasgos) {
    rasgos = {};
    if (!Preparar("/", "")) return false;
    // FEAT is sent as a quote command before the body-less request, so its multi-line reply lands
    // in the collected replies.
    std::unique_ptr<curl_slist, LiberarLista> lista(curl_slist_append(nullptr, "FEAT"));
    if (!lista) {
        motivo_ = "MEMORIA INSUFICIENTE";
        return false;
    }
    curl_easy_setopt(manija_->curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(manija_->curl, CURLOPT_QUOTE, lista.get());
    const CURLcode codigo = curl_easy_perform(manija_->curl);
    // An old server answers FEAT with an error: it offers nothing beyond the basics.
    if (codigo == CURLE_QUOTE_ERROR) return true;
    if (codigo != CURLE_OK) {
        motivo_ = MotivoCurl(codigo, UltimaRespuesta(manija_->respuestas.texto));
        return false;
    }
    // The features come one a line, indented: " MLST type*;size*;", " SIZE", " MDTM".
    for (const std::string_view linea : Lineas(manija_->respuestas.texto)) {
        // Only indented lines are features; the "211-" and "211 End" lines start with a digit. The
        // first word names the feature: " MLST type*;size*;" gives MLST.
        if (linea.empty() || linea.front() != ' ') continue;
        const auto palabras = Partes(texto::Recortar(linea), ' ');
        const std::string rasgo = texto::Mayusculas(palabras.front());
        if (rasgo == "MLST") rasgos.mlsd = true;
        if (rasgo == "SIZE") rasgos.tamano = true;
        if (rasgo == "MDTM") rasgos.fecha = true;
    }
    return true;
}

bool SesionFtp::Consultar(std::string_view carpeta, std::string_view nombre, std::int64_t& tamano,
                          std::string& modificado) {
    // -1 and an empty date are what the caller sees on any failure.
    tamano = -1;
    modificado.clear();
    if (nombre.empty()) {
        motivo_ = T("EL NOMBRE DEL ARCHIVO O DE LA CARPETA NO ES VÁLIDO");
        return false;
    }
    if (!Preparar(carpeta, nombre)) return false;
    curl_easy_setopt(manija_->curl, CURLOPT_NOBODY, 1L);
    // NOBODY together with FILETIME makes libcurl ask for the file's size and modification time
    // without downloading it.
    curl_easy_setopt(manija_->curl, CURLOPT_FILETIME, 1L);
    if (!Ejecutar()) return false;
    curl_off_t largo = -1;
    curl_off_t momento = -1;
    // Either value stays -1 when the server did not give it; an unknown size reaches the caller as
    // tamano -1.
    curl_easy_getinfo(manija_->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &largo);
    curl_easy_getinfo(manija_->curl, CURLINFO_FILETIME_T, &momento);
    tamano = static_cast<std::int64_t>(largo);
    std::tm utc{};
    const auto segundos = static_cast<std::time_t>(momento);
    // Example: momento 0 gives "19700101000000"; the text is universal time, as gmtime_r produces
    // it.
    if (momento >= 0 && gmtime_r(&segundos, &utc) != nullptr) {
        char texto[32];
        std::strftime(texto, sizeof texto, "%Y%m%d%H%M%S", &utc);
        modificado = texto;
    }
    return true;
}

bool SesionFtp::Listar(std::string_view carpeta, std::string& cuerpo, std::size_t limite, bool mlsd) {
    cuerpo.clear();
    if (!Preparar(carpeta, "")) return false;
    // The accumulator is local and outlives Ejecutar, which is the only time libcurl writes
    // through it.
    Acumulador acumulador{&cuerpo, limite};
    // CUSTOMREQUEST replaces libcurl's own listing command with MLSD or LIST.
    curl_easy_setopt(manija_->curl, CURLOPT_CUSTOMREQUEST, mlsd ? "MLSD" : "LIST");
    curl_easy_setopt(manija_->curl, CURLOPT_WRITEFUNCTION, Acumular);
    curl_easy_setopt(manija_->curl, CURLOPT_WRITEDATA, &acumulador);
    const bool ok = Ejecutar();
    // A body past limite ends as a libcurl write error; this replaces that wording with the size
    // message, and ok is false.
    if (acumulador.excedido) motivo_ = T("EL SERVIDOR ENVIÓ UNA LISTA DE ARCHIVOS DEMASIADO GRANDE");
    return ok;
}

bool SesionFtp::Subir(std::string_view carpeta, std::string_view nombre, std::FILE* origen, std::int64_t tamano,
                      bool binario) {
    if (nombre.empty()) {
        motivo_ = T("EL NOMBRE DEL ARCHIVO O DE LA CARPETA NO ES VÁLIDO");
        return false;
    }
    if (!Preparar(carpeta, nombre)) return false;
    CURL* c = manija_->curl;
    // UPLOAD turns the request into a store of nombre in carpeta, with the bytes pulled from
    // origen by LeerArchivo.
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, LeerArchivo);
    curl_easy_setopt(c, CURLOPT_READDATA, origen);
    // The declared size is handed to libcurl along with the upload.
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(tamano));
    // With binario false the file is sent in ASCII mode, where line ends may be converted.
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, binario ? 0L : 1L);
    return Ejecutar();
}

}  // namespace teso
