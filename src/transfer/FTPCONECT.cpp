#include "transfer/FTPCONECT.h"

#include "common/ArchivoAtomico.h"
#include "common/FechaArchivo.h"
#include "common/Formato.h"
#include "common/Patrones.h"
#include "common/Texto.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace teso {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSubirUnNivel = "../Subir un nivel";

struct CerrarArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

/// Shows the hourglass on the caller's window while alive.
class Espera {
public:
    explicit Espera(const FTPCONECT::Formulario& formulario) : formulario_(formulario) {
        if (formulario_) formulario_(true);
    }
    ~Espera() {
        if (formulario_) formulario_(false);
    }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;

private:
    const FTPCONECT::Formulario& formulario_;
};

/// Reads `cuantos` digits from `texto` at `desde`; -1 when they are not all digits.
int Digitos(std::string_view texto, std::size_t desde, std::size_t cuantos) {
    int valor = 0;
    for (std::size_t i = desde; i < desde + cuantos; ++i) {
        if (i >= texto.size() || texto[i] < '0' || texto[i] > '9') return -1;
        valor = valor * 10 + (texto[i] - '0');
    }
    return valor;
}

}  // namespace

FTPCONECT::FTPCONECT(const ConfiguracionFtp& cuenta, Dialogos& dialogos, LimitesFtp limites)
    : Servidor(cuenta.servidor),
      Usuario(cuenta.usuario),
      PassWord(cuenta.clave),
      cuenta_(cuenta),
      limites_(limites),
      dialogos_(dialogos) {}

FTPCONECT::~FTPCONECT() = default;

void FTPCONECT::Inicializar(Formulario formulario) { formulario_ = std::move(formulario); }

void FTPCONECT::MostrarEstado(const std::string& mensaje) const {
    if (estado_) estado_(mensaje);
}

bool FTPCONECT::ConectarFtp(ControlEstado ControlStatus) {
    if (Servidor.empty() || Usuario.empty() || PassWord.empty()) {
        dialogos_.mensaje(T("No se puede conectar. Verifique el Nombre de usuario,El nombre del Servidor y la "
                            "contraseña que estén establecidas"),
                          "", Icono::Critico);
        return false;
    }
    estado_ = std::move(ControlStatus);
    MostrarEstado("...Intentando conectar a: " + Servidor);
    ConfiguracionFtp cuenta = cuenta_;
    cuenta.servidor = Servidor;
    cuenta.usuario = Usuario;
    cuenta.clave = PassWord;
    sesion_ = std::make_unique<SesionFtp>(std::move(cuenta), limites_);
    conectado_ = false;
    actual_ = "/";
    if (!sesion_->Valida()) {
        ultimoError_ = sesion_->Motivo();
        dialogos_.mensaje(T("Error en la conexión a internet, compruebe la conexión"), " ERROR", Icono::Critico);
        return false;
    }
    if (!sesion_->Entrar()) {
        ultimoError_ = sesion_->Motivo();
        MostrarEstado(ultimoError_);
        dialogos_.mensaje("Compruebe los datos del servidor Ftp sin son correctos", " ERROR", Icono::Critico);
        return false;
    }
    ultimoError_.clear();
    conectado_ = true;
    MostrarEstado("Conectado a: " + Servidor);
    return true;
}

void FTPCONECT::Desconectar() {
    if (!conectado_) {
        MostrarEstado("Error al desconectar");
        return;
    }
    sesion_.reset();
    conectado_ = false;
    MostrarEstado("Desconectado del Servidor");
    estado_ = nullptr;
    formulario_ = nullptr;
}

bool FTPCONECT::Preparada() {
    if (conectado_ && sesion_) return true;
    ultimoError_ = T("NO HAY CONEXIÓN CON EL SERVIDOR");
    return false;
}

std::string FTPCONECT::Absoluta(std::string_view carpeta) const {
    std::vector<std::string_view> partes;
    const std::string completa =
        !carpeta.empty() && carpeta.front() == '/' ? std::string(carpeta) : actual_ + "/" + std::string(carpeta);
    const std::string_view resto = completa;
    std::size_t inicio = 0;
    while (inicio <= resto.size()) {
        auto fin = resto.find('/', inicio);
        if (fin == std::string_view::npos) fin = resto.size();
        const std::string_view parte = resto.substr(inicio, fin - inicio);
        inicio = fin + 1;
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
    dialogos_.mensaje("Error al cambiar de Carpeta", "", Icono::Ninguno);
    return false;
}

void FTPCONECT::CambiarDirectorio(std::string_view PathDirectorio) {
    const std::string actual = actual_;
    if (actual == "/" && PathDirectorio == kSubirUnNivel) return;
    const Espera espera(formulario_);
    if (PathDirectorio == kSubirUnNivel) {
        if (!Cambiar(actual.substr(0, actual.rfind('/') + 1))) MostrarEstado("Error al cambiar de directorio.");
    } else if (!Cambiar(actual + "/" + std::string(PathDirectorio))) {
        MostrarEstado("Error al cambiar de directorio");
    }
}

std::string FTPCONECT::GetDirectorioActual() {
    directorioActual_ = actual_;
    return directorioActual_;
}

std::optional<std::vector<ArchivoRemoto>> FTPCONECT::Buscar(std::string_view patron) {
    if (!Preparada()) return std::nullopt;
    std::string cuerpo;
    std::optional<std::vector<ArchivoRemoto>> listado;
    if (!sesion_->Listar(actual_, cuerpo, kLargoMaximoListado)) {
        ultimoError_ = sesion_->Motivo();
    } else {
        listado = LeerListadoMlsd(cuerpo, ultimoError_);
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
    }
    CambiarD(kCarpetaEnvios);
    if (!aceptada) dialogos_.mensaje("ERROR EN VERSION. NO SE PUEDE TRANSFERIR", "ERROR", Icono::Critico);
    return aceptada;
}

bool FTPCONECT::NoExisteArchivo(std::string_view archivo) {
    // Same employer, period and types, whatever the run code in characters 7 to 12.
    const std::string patron =
        std::string(texto::Medio(archivo, 1, 6)) + "_????_" + std::string(texto::Medio(archivo, 13));
    static constexpr std::string_view kTitulos[] = {"Enviados :", "Procesados :"};
    std::string informe;
    bool revisado = true;
    for (std::size_t pasada = 0; pasada < 2 && revisado; ++pasada) {
        const auto hallados = Buscar(patron);
        if (!hallados) {
            AvisarListado();
            revisado = false;
            break;
        }
        if (!hallados->empty()) {
            informe += std::string(kTitulos[pasada]) + "\r";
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
    CambiarD(kCarpetaEnvios);
    return resultado;
}

bool FTPCONECT::SubirArchivo(const std::string& localArchivo, std::string_view NombreArchivoRemoto) {
    bool subido = false;
    if (Preparada()) {
        std::unique_ptr<std::FILE, CerrarArchivo> origen(std::fopen(localArchivo.c_str(), "rb"));
        std::error_code ec;
        const auto tamano = origen ? fs::file_size(localArchivo, ec) : 0;
        if (!origen || ec) {
            ultimoError_ = "NO SE PUEDE LEER EL ARCHIVO LOCAL";
        } else {
            subido = sesion_->Subir(actual_, NombreArchivoRemoto, origen.get(), static_cast<std::int64_t>(tamano),
                                    TipoTransferencia != kTransferenciaAscii);
            ultimoError_ = sesion_->Motivo();
        }
    }
    if (!subido) {
        MostrarEstado(ultimoError_);
        dialogos_.mensaje("ERROR AL SUBIR EL ARCHIVO " + std::string(NombreArchivoRemoto), " ERROR", Icono::Critico);
    }
    return subido;
}

Recepcion FTPCONECT::Recepcion_Ok(std::string_view archivo, const std::string& camino) {
    Recepcion recepcion;
    recepcion.NombreArchivo = std::string(texto::Recortar(archivo));
    const fs::path local = fs::path(camino) / std::string(archivo);
    if (const auto fecha = FechaArchivo(local.string())) recepcion.fechaCreacionArchivo = *fecha;
    std::error_code ec;
    const auto tamano = fs::file_size(local, ec);
    if (!ec) recepcion.AnchoArchivoEnv = static_cast<std::int64_t>(tamano);
    const auto hallados = Buscar(archivo);
    if (hallados && !hallados->empty()) {
        recepcion.FechaRecArchivo = FechaArchivoRemoto(hallados->front());
        recepcion.AnchoArchivoRec = hallados->front().tamano;
    }
    return recepcion;
}

FechaHora FTPCONECT::FechaArchivoRemoto(const ArchivoRemoto& archivo) {
    const std::string_view m = archivo.modificado;
    FechaHora momento;
    momento.fecha = {Digitos(m, 0, 4), Digitos(m, 4, 2), Digitos(m, 6, 2)};
    momento.hora = Digitos(m, 8, 2);
    momento.minuto = Digitos(m, 10, 2);
    momento.segundo = Digitos(m, 12, 2);
    const bool valida = momento.fecha.Valida() && momento.hora >= 0 && momento.hora < 24 && momento.minuto >= 0 &&
                        momento.minuto < 60 && momento.segundo >= 0 && momento.segundo < 61;
    return valida ? momento : FechaHora{};
}

bool FTPCONECT::Orden(const std::vector<std::string>& comandos, const std::string& falla) {
    if (Preparada() && sesion_->Comandos(comandos)) {
        ultimoError_.clear();
        return true;
    }
    if (sesion_ && conectado_) ultimoError_ = sesion_->Motivo();
    MostrarEstado(falla);
    return false;
}

bool FTPCONECT::CrearDirectorio(std::string_view NameDirectorio) {
    return Orden({"MKD " + Absoluta(NameDirectorio)},
                 T("Error al crear el directorio, compruebe el nombre que sea válido"));
}

bool FTPCONECT::RenombrarArchivo(std::string_view archivo, std::string_view nuevoNombre) {
    return Orden({"RNFR " + Absoluta(archivo), "RNTO " + Absoluta(nuevoNombre)},
                 "Error al renombrar el fichero:" + std::string(nuevoNombre));
}

bool FTPCONECT::EliminarArchivo(std::string_view archivo) {
    return Orden({"DELE " + Absoluta(archivo)}, "Error. No se pudo eliminar el archivo: " + std::string(archivo));
}

bool FTPCONECT::EliminarDirectorio(std::string_view DIRECTORIO) {
    return Orden({"RMD " + Absoluta(DIRECTORIO)},
                 "Error. No se pudo eliminar el Directorio: " + std::string(DIRECTORIO));
}

bool FTPCONECT::ObtenerArchivo(std::string_view ArchivoRemoto, const std::string& ArchivoLocal, bool SobreEscribir) {
    bool obtenido = false;
    std::error_code ec;
    if (SobreEscribir && fs::exists(ArchivoLocal, ec)) {
        ultimoError_ = "EL ARCHIVO LOCAL YA EXISTE";
    } else if (Preparada()) {
        const std::string remoto = Absoluta(ArchivoRemoto);
        const auto barra = remoto.rfind('/');
        ArchivoAtomico destino(ArchivoLocal);
        if (!destino.Abierto()) {
            ultimoError_ = "NO SE PUEDE CREAR EL ARCHIVO LOCAL";
        } else {
            const std::function<bool(std::string_view)> escribir = [&destino](std::string_view bloque) {
                destino.Escribir(bloque);
                return true;
            };
            obtenido = sesion_->Bajar(remoto.substr(0, barra + 1), remoto.substr(barra + 1), escribir,
                                      TipoTransferencia != kTransferenciaAscii);
            ultimoError_ = sesion_->Motivo();
            if (obtenido && !destino.Confirmar()) {
                obtenido = false;
                ultimoError_ = "NO SE PUEDE GRABAR EL ARCHIVO LOCAL";
            }
        }
    }
    MostrarEstado(obtenido ? std::string("Archivo descargado correctamente:")
                           : "Error al intentar descargar el fichero: " + std::string(ArchivoRemoto));
    return obtenido;
}

}  // namespace teso
