#include "declaration/GeneraDecJurada.h"

#include "common/AvanzarBarra.h"
#include "common/Dialogos.h"
#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Pantalla.h"
#include "common/Patrones.h"
#include "common/Texto.h"
#include "data/RutaTabla.h"
#include "declaration/ArchivoZip.h"
#include "declaration/ArmadoDeclaracion.h"
#include "declaration/ClaveArchivo.h"
#include "declaration/CrearDBFFinal.h"
#include "declaration/NombresCorrida.h"
#include "verify/Colec_SAR.h"
#include "verify/Colec_VDBF.h"
#include "verify/CrearTablasTrans.h"
#include "verify/ReporteErrores.h"

namespace teso {

namespace {

constexpr int kAnchoBarraInicial = 15;
constexpr const char* kTablasFinales[] = {"DEMFINAL.DBF", "AFIFINAL.DBF", "REVFINAL.DBF", "SALFINAL.DBF"};

void BorrarCoincidentes(const std::filesystem::path& carpeta, std::string_view patron) {
    for (const auto& nombre : ArchivosQueCoinciden(carpeta.string(), patron)) {
        std::error_code ec;
        std::filesystem::remove(carpeta / nombre, ec);
    }
}

std::string SinGuiones(std::string texto) {
    std::erase(texto, '-');
    return texto;
}

}  // namespace

GeneraDecJurada::GeneraDecJurada(CarpetaPrograma programa, Dialogos& dialogos)
    : programa_(std::move(programa)), dialogos_(dialogos) {}

GeneraDecJurada::~GeneraDecJurada() = default;

void GeneraDecJurada::FormularioControles(Pantalla& pantalla) {
    pantalla_ = &pantalla;
    BorrarTemporales();
    baseDatos_ = std::make_unique<Apertura>(dialogos_);
    baseDatos_->BaseDBF(pantalla.Directorio());
    horaInicio_ = formato::Hora(FechaHora::Ahora());
}

void GeneraDecJurada::BorrarTemporales() {
    BorrarCoincidentes(programa_.Raiz(), "*.MDX");
    BorrarCoincidentes(programa_.Raiz(), "???TRANS.DBF");
    BorrarCoincidentes(programa_.Envios(), "???FINAL.DBF");
    BorrarCoincidentes(ruta_tabla::Carpeta(pantalla_->Directorio()), "*.MDX");
}

bool GeneraDecJurada::CodigoEmpOK() {
    baseDatos_->TablaDBF("DATOSEMP");
    const long cantidad = baseDatos_->CantidadRegistros();
    std::string mensaje;
    if (cantidad > 1) {
        mensaje =
            "LA TABLA 'DATOSEMP' DEBE CONTENER UN SOLO REGISTRO.\r"
            "(Puede tener registros no borrados " +
            T("físicamente. Ver punto 8 Manual de Usuario)");
    } else if (baseDatos_->Tabla_Ok()) {
        const Registros& r = *baseDatos_->reg();
        if (!r.TieneCampo("CODEMP"))
            mensaje = "LA TABLA 'DATOSEMP' NO TIENE EL CAMPO CODEMP";
        else if (pantalla_->CodigoEmpleador() != r.Campo("CODEMP").ComoTexto())
            mensaje = "EL CODIGO DE EMPLEADOR DE LA TABLA NO COINCIDE CON EL INGRESADO";
        else
            return true;
    } else {
        mensaje = "NO EXISTE DATOSEMP o TABLA VACIA";
    }
    dialogos_.mensaje(mensaje, " ERROR", Icono::Critico);
    baseDatos_->CerrarBase();
    resultado_ = ResultadoCorrida::Fallida;
    return false;
}

void GeneraDecJurada::Verif_y_GenDDJJ() {
    std::vector<CantidadRegTablas> tablas;
    EtapaControlCalidad(tablas);
    EtapaInconsistencias();
    ArmarDeclaraciones();
    FinalizarProceso(tablas);
}

void GeneraDecJurada::EtapaControlCalidad(std::vector<CantidadRegTablas>& tablas) {
    Pantalla& pantalla = *pantalla_;
    nombreReporteErr_ = NombresCorrida::ReporteErrores(pantalla);
    reporte_ = std::make_unique<ReporteErrores>(programa_.ReportesErr() / nombreReporteErr_);
    if (!reporte_->Abierto()) {
        dialogos_.mensaje("NO SE PUEDE CREAR EL REPORTE DE ERRORES '" + nombreReporteErr_ + "' EN " +
                              programa_.ReportesErr().string(),
                          " ERROR", Icono::Critico);
        fallaMotor_ = true;
        procesoOk_ = false;
        return;
    }
    Colec_VDBF colec;
    colec.Items_a_Validar({pantalla.CodigoEmpleador(),
                           pantalla.Numero(3) + "/" + formato::Numero(numeros::Val(pantalla.Numero(2)), "00"),
                           pantalla.TipoLiquidacion().substr(0, 1), pantalla.TipoDeclaracion().substr(0, 1),
                           pantalla.Numero(4), SinGuiones(pantalla.Cuit())});
    colec.Encabezado(*reporte_, nombreReporteErr_);
    colec.CrearColeccion();
    for (const auto& v : colec.Col_Vd()) {
        pantalla.Leyenda("VERIFICANDO " + v->Tabla() + ". ESPERE ...");
        baseDatos_->TablaDBF(v->Tabla());
        colec.SubTitulo("Resumen de : " + v->Tabla(), *reporte_);
        if (baseDatos_->Apertura_Ok()) {
            Registros& r = *baseDatos_->reg();
            estructurasOk_ = colec.Estructura_Ok(*v, r, *reporte_) && estructurasOk_;
            if (estructurasOk_) {
                const long n = baseDatos_->CantidadRegistros();
                tablas.push_back({v->Tabla(), n});
                colec.No_Hay_Reg(n, *v, *reporte_);
                for (long i = 1; i <= n; ++i) {
                    AvanzarBarra(i, n, pantalla);
                    colec.ImprimirErrores(*v, r, i, n, *reporte_);
                }
            }
            colec.Resumen(*v, *reporte_);
        } else {
            fallaMotor_ = true;
        }
        baseDatos_->CerrarTabla();
    }
    colec.Terminar(*reporte_);
    pantalla.PonerAnchoBarra(kAnchoBarraInicial);
    pantalla.Leyenda("");
    procesoOk_ = estructurasOk_ && !colec.Hay_Errores() && !fallaMotor_;
}

void GeneraDecJurada::EtapaInconsistencias() {
    Pantalla& pantalla = *pantalla_;
    if (estructurasOk_ && !fallaMotor_ && reporte_ && reporte_->Abierto()) {
        CrearTablasTrans trans(programa_, dialogos_);
        if (!trans.Generar(pantalla)) fallaMotor_ = true;
        Apertura programa(dialogos_);
        programa.BaseDBF(programa_.Raiz().string());
        Colec_SAR colec(programa_, dialogos_);
        colec.CrearColeccion(*reporte_);
        for (const auto& c : colec.Col_SAR()) {
            if (fallaMotor_) break;
            pantalla.Leyenda(c->MjePantalla());
            c->SubTitulo(*reporte_);
            programa.TablaDBF(c->Tabla(pantalla));
            if (programa.Apertura_Ok()) {
                const long n = programa.CantidadRegistros();
                Registros& r = *programa.reg();
                for (long i = 1; i <= n && !r.AlFinal(); ++i) {
                    AvanzarBarra(i, n, pantalla);
                    c->ImprimirErrores(r, *reporte_);
                    r.MoverSiguiente();
                }
            } else {
                fallaMotor_ = true;
            }
            procesoOk_ = c->Resumen(*reporte_) && procesoOk_;
            if (c->FallaPreparacion()) fallaMotor_ = true;
            programa.CerrarTabla();
        }
        programa.CerrarBase();
    }
    if (reporte_ && !fallaMotor_ && !reporte_->Cerrar()) fallaMotor_ = true;
    if (fallaMotor_) procesoOk_ = false;
    pantalla.PonerAnchoBarra(kAnchoBarraInicial);
    pantalla.Leyenda("");
}

void GeneraDecJurada::ArmarDeclaraciones() {
    if (!procesoOk_) return;
    ArmadoDeclaracion armado(programa_, dialogos_, *pantalla_, *baseDatos_);
    const auto resultado = armado.Armar();
    numeroVerificacion_ = resultado.numeroVerificacion;
    nombreReporteDJ_ = resultado.nombreReporte;
    if (resultado.fallaMotor) fallaMotor_ = true;
    procesoOk_ = procesoOk_ && resultado.registros > 0 && !resultado.fallaMotor;
}

void GeneraDecJurada::AbandonarCorrida() {
    // A run that could not be completed leaves no report that could pass for a finished one.
    if (reporte_) reporte_->Descartar();
    std::error_code ec;
    std::filesystem::remove(programa_.ReportesErr() / nombreReporteErr_, ec);
    if (!nombreReporteDJ_.empty()) std::filesystem::remove(programa_.ReportesOk() / nombreReporteDJ_, ec);
    dialogos_.mensaje("LA VERIFICACION NO PUDO COMPLETARSE.\rNO SE GENERO NINGUN REPORTE.\r" +
                          T("Revise los mensajes anteriores y vuelva a intentarlo."),
                      " ERROR", Icono::Critico);
    resultado_ = ResultadoCorrida::Fallida;
}

void GeneraDecJurada::FinalizarProceso(const std::vector<CantidadRegTablas>& tablas) {
    baseDatos_->CerrarBase();
    if (fallaMotor_) {
        AbandonarCorrida();
    } else if (!procesoOk_) {
        dialogos_.mensaje("SE HAN HALLADO ERRORES.\rVER REPORTE CORRESPONDIENTE :\r'" + nombreReporteErr_ +
                              "'\rEN REPORTE DE ERRORES",
                          " ERROR", Icono::Critico);
        dialogos_.verReporte(
            {nombreReporteErr_, (programa_.ReportesErr() / "").string(), 86, nombreReporteErr_, false});
        pantalla_->PresionarVista(2);
        resultado_ = ResultadoCorrida::ConErrores;
    } else {
        resultado_ = FinalizarSinErrores(tablas) ? ResultadoCorrida::Limpia : ResultadoCorrida::Fallida;
    }
    pantalla_->Leyenda("");
    pantalla_->PonerAnchoBarra(kAnchoBarraInicial);
}

bool GeneraDecJurada::FinalizarSinErrores(const std::vector<CantidadRegTablas>& tablas) {
    std::error_code ec;
    std::filesystem::remove(programa_.ReportesErr() / nombreReporteErr_, ec);
    CrearDBFFinal finales(programa_, dialogos_);
    finales.Fm(*pantalla_);
    bool ok = finales.Generar(tablas);
    if (ok) {
        nombreArchivoZip_ = NombresCorrida::ArchivoEnvio(*pantalla_, numeroVerificacion_);
        ok = Compactar(nombreArchivoZip_, numeroVerificacion_);
        if (ok) {
            MensajeCompletado();
            dialogos_.verDeclaracion(nombreReporteDJ_);
            pantalla_->PresionarVista(0);
            return true;
        }
        dialogos_.mensaje("ERROR EN COMPACTADO, NO SE GENERO INFORMACION", " ERROR", Icono::Critico);
        nombreArchivoZip_.clear();
    }
    std::filesystem::remove(programa_.ReportesOk() / nombreReporteDJ_, ec);
    return false;
}

bool GeneraDecJurada::Compactar(const std::string& archivo, const std::string& numeroVerificacion) {
    // An archive of the same name is replaced only once the new one is complete: a failure
    // leaves it as it was.
    std::error_code ec;
    std::vector<std::filesystem::path> finales;
    for (const char* tabla : kTablasFinales) {
        const auto ruta = programa_.Envios() / tabla;
        if (std::filesystem::is_regular_file(ruta, ec)) finales.push_back(ruta);
    }
    if (finales.size() != std::size(kTablasFinales)) return false;
    ArchivoZip zip(programa_.Envios() / archivo);
    if (!zip.Crear(finales, ClaveArchivo(numeroVerificacion))) {
        dialogos_.mensaje(zip.Error(), " ERROR", Icono::Critico);
        return false;
    }
    return true;
}

void GeneraDecJurada::MensajeCompletado() const {
    const std::string cr = "\r";
    const std::string texto =
        "PROCESO TERMINADO" + cr + cr + "Iniciado a las :   " + horaInicio_ + cr +
        "Finalizado a las : " + formato::Hora(FechaHora::Ahora()) + cr + cr + "REPORTE GENERADO CON EL NOMBRE :" + cr +
        nombreReporteDJ_ + cr + "EN DECLARACIONES JURADAS OK" + cr + cr + "DATOS COMPACTADOS CON EL NOMBRE :" + cr +
        nombreArchivoZip_ + cr + "EN ARCHIVOS PARA ENVIAR." + cr + cr + "                    IMPORTANTE!!" + cr +
        "No olvide presionar 'ADICIONAR A ZIP' para incorporar" + cr + "este Reporte a : " + nombreArchivoZip_ + cr +
        "haya o no diferencia de Aportes.";
    dialogos_.mensaje(texto, " OK", Icono::Ninguno);
}

std::vector<std::filesystem::path> GeneraDecJurada::ArchivosGenerados() const {
    std::vector<std::filesystem::path> archivos;
    std::error_code ec;
    const auto agregar = [&](const std::filesystem::path& ruta) {
        if (std::filesystem::is_regular_file(ruta, ec)) archivos.push_back(ruta);
    };
    if (!nombreReporteErr_.empty()) agregar(programa_.ReportesErr() / nombreReporteErr_);
    if (!nombreReporteDJ_.empty()) agregar(programa_.ReportesOk() / nombreReporteDJ_);
    if (resultado_ == ResultadoCorrida::Limpia) {
        for (const char* tabla : kTablasFinales) agregar(programa_.Envios() / tabla);
        agregar(programa_.Envios() / nombreArchivoZip_);
    }
    return archivos;
}

}  // namespace teso
