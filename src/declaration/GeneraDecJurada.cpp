#include "declaration/GeneraDecJurada.h"

#include "common/AvanzarBarra.h"
#include "common/BorradoPorTramos.h"
#include "common/ClaseReporte.h"
#include "common/Dialogos.h"
#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Pantalla.h"
#include "common/PasoEnFondo.h"
#include "common/Patrones.h"
#include "common/TablasFinales.h"
#include "common/Texto.h"
#include "declaration/ArchivoZip.h"
#include "declaration/ArmadoDeclaracion.h"
#include "declaration/ClaveArchivo.h"
#include "declaration/ConfiguracionZip.h"
#include "declaration/CrearDBFFinal.h"
#include "declaration/NombresCorrida.h"
#include "declaration/PublicacionCorrida.h"
#include "verify/ChequeosEnFondo.h"
#include "verify/Colec_SAR.h"
#include "verify/Colec_VDBF.h"
#include "verify/ControlEnFondo.h"
#include "verify/CrearTablasTrans.h"
#include "verify/ReporteErrores.h"
#include "verify/TablasTransEnFondo.h"

namespace teso {

namespace {

/// Whose files a removal takes: the run's working files, which nothing else reads, go a part
/// at a time (`BorrarPorTramos`); any other file at once, since a reader may have it open.
enum class Archivos { DeLaCorrida, Otros };

/// Removing a table of a large payroll takes a while: the window repaints between files.
void BorrarCoincidentes(const std::filesystem::path& carpeta, std::string_view patron, Pantalla& pantalla,
                        Archivos cuales = Archivos::Otros) {
    for (const auto& nombre : ArchivosQueCoinciden(carpeta.string(), patron)) {
        if (cuales == Archivos::DeLaCorrida) {
            BorrarPorTramos(carpeta / nombre, [&pantalla] { pantalla.Latir(); });
        } else {
            std::error_code ec;
            std::filesystem::remove(carpeta / nombre, ec);
        }
        pantalla.Latir();
    }
}

std::string SinGuiones(std::string texto) {
    std::erase(texto, '-');
    return texto;
}

}  // namespace

GeneraDecJurada::GeneraDecJurada(const CarpetaPrograma& programa, DatosCorrida datos, Pantalla& pantalla,
                                 Dialogos& dialogos, std::shared_ptr<MarcasBorrado> marcas)
    : programa_(programa),
      datos_(std::move(datos)),
      pantalla_(pantalla),
      dialogos_(dialogos),
      marcas_(std::move(marcas)),
      baseDatos_(dialogos) {
    BorrarTemporales();
    // The data folder is only read: the index of SALARIO goes to the working folder.
    baseDatos_.CarpetaIndices(programa_.Trabajo().string());
    baseDatos_.AlEsperar([&pantalla] { pantalla.Latir(); });
    baseDatos_.CompartirMarcas(marcas_);
    baseDatos_.BaseDBF(datos_.carpetaDatos);
    horaInicio_ = formato::Hora(FechaHora::Ahora());
}

GeneraDecJurada::~GeneraDecJurada() = default;

void GeneraDecJurada::BorrarTemporales() {
    // Everything of the previous run is in the working folder; the data folder is the user's
    // and is never touched.
    BorrarCoincidentes(programa_.Trabajo(), "*.*", pantalla_, Archivos::DeLaCorrida);
    // Work tables that earlier versions left in the program folder itself.
    BorrarCoincidentes(programa_.Raiz(), "*.MDX", pantalla_);
    BorrarCoincidentes(programa_.Raiz(), "???TRANS.DBF", pantalla_);
    BorrarCoincidentes(programa_.Raiz(), "PREVIOIN.DBF", pantalla_);
    // The previous run's final tables go on another thread: a payroll's salary table takes the
    // file system a tenth of a second to free, in one call, with the window frozen. They are
    // gone before this run puts its own there.
    borradoFinales_ = std::make_unique<PasoEnFondo>(
        [envios = programa_.Envios()](Pantalla& pantalla, Dialogos& /*dialogos*/) {
            BorrarCoincidentes(envios, "???FINAL.DBF", pantalla);
        },
        PasoEnFondo::Prioridad::Baja);
    std::error_code ec;
    std::filesystem::create_directories(programa_.Trabajo(), ec);
}

bool GeneraDecJurada::CodigoEmpOK() {
    baseDatos_.TablaDBF("DATOSEMP");
    const long cantidad = baseDatos_.CantidadRegistros();
    std::string mensaje;
    if (cantidad > 1) {
        mensaje =
            "LA TABLA 'DATOSEMP' DEBE CONTENER UN SOLO REGISTRO.\r"
            "(Puede tener registros no borrados " +
            T("físicamente. Ver punto 8 Manual de Usuario)");
    } else if (baseDatos_.Tabla_Ok()) {
        const Registros& r = *baseDatos_.reg();
        if (!r.TieneCampo("CODEMP"))
            mensaje = "LA TABLA 'DATOSEMP' NO TIENE EL CAMPO CODEMP";
        else if (datos_.codigoEmpleador != r.Campo("CODEMP").ComoTexto())
            mensaje = "EL CODIGO DE EMPLEADOR DE LA TABLA NO COINCIDE CON EL INGRESADO";
        else
            return true;
    } else if (baseDatos_.NroError() != 0 && !ArchivosQueCoinciden(datos_.carpetaDatos, "DATOSEMP.DBF").empty()) {
        // The table is there but cannot be read: its damage, not its absence.
        tablaIlegible_ = true;
        mensaje = "LA TABLA DATOSEMP NO SE PUEDE LEER:\r" + baseDatos_.DescError();
    } else {
        mensaje = "NO EXISTE DATOSEMP o TABLA VACIA";
    }
    dialogos_.mensaje(mensaje, " ERROR", Icono::Critico);
    baseDatos_.CerrarBase();
    resultado_ = ResultadoCorrida::Rechazada;
    return false;
}

void GeneraDecJurada::Verif_y_GenDDJJ() {
    std::vector<CantidadRegTablas> tablas;
    EtapaControlCalidad(tablas);
    if (!Detenida()) EtapaInconsistencias();
    if (!Detenida()) ArmarDeclaraciones(tablas);
    FinalizarProceso(tablas);
}

bool GeneraDecJurada::Detenida() {
    if (!detenida_ && pantalla_.DetencionPedida()) {
        detenida_ = true;
        procesoOk_ = false;
    }
    return detenida_;
}

void GeneraDecJurada::EtapaControlCalidad(std::vector<CantidadRegTablas>& tablas) {
    nombreReporteErr_ = NombresCorrida::ReporteErrores(datos_);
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
    const ItemsCorrida items{datos_.codigoEmpleador,
                             datos_.anio + "/" + formato::Numero(numeros::Val(datos_.mes), "00"),
                             datos_.tipoLiquidacion.substr(0, 1),
                             datos_.tipoDeclaracion.substr(0, 1),
                             datos_.numeroLiquidacion,
                             SinGuiones(datos_.cuit)};
    colec.Items_a_Validar(items);
    colec.Encabezado(*reporte_, nombreReporteErr_);
    colec.CrearColeccion();
    // Stage 2's work tables need only sound table structures, not stage 1's record checks, and
    // the record checks of the last table need nothing of the others': with every structure
    // sound, both go to the second thread while the other tables are checked. Otherwise stage 2
    // does not run, or builds its tables itself when it does, and every table is checked here.
    if (EstructurasSanas(colec)) {
        trans_ = std::make_unique<TablasTransEnFondo>(programa_, datos_.carpetaDatos);
        const std::string& ultima = colec.Col_Vd().back()->Tabla();
        control_ = std::make_unique<ControlEnFondo>(items, ultima, datos_.carpetaDatos,
                                                    programa_.Trabajo() / (ultima + ".SEC"), marcas_);
    }
    for (const auto& v : colec.Col_Vd()) {
        if (Detenida()) break;
        pantalla_.Leyenda("VERIFICANDO " + v->Tabla() + ". ESPERE ...");
        baseDatos_.TablaDBF(v->Tabla());
        colec.SubTitulo("Resumen de : " + v->Tabla(), *reporte_);
        if (baseDatos_.Apertura_Ok()) {
            Registros& r = *baseDatos_.reg();
            bool resumida = false;  // record lines and summary taken from the second thread
            estructurasOk_ = colec.Estructura_Ok(*v, r, *reporte_) && estructurasOk_;
            if (estructurasOk_) {
                const long n = baseDatos_.CantidadRegistros();
                tablas.push_back({v->Tabla(), n});
                colec.No_Hay_Reg(n, *v, *reporte_);
                resumida = n > 0 && TomarControlEnFondo(*v, n, colec);
                AvanceBarra avance(n, pantalla_);
                for (long i = 1; i <= n && !resumida && !Detenida(); ++i) {
                    avance.Avanzar(i);
                    colec.ImprimirErrores(*v, r, i, n, *reporte_);
                }
            }
            if (!resumida) colec.Resumen(*v, *reporte_);
        } else {
            // The table layer has said why the table cannot be read.
            tablaIlegible_ = true;
            fallaMotor_ = true;
        }
        baseDatos_.CerrarTabla();
    }
    colec.Terminar(*reporte_);
    pantalla_.Reposar();
    procesoOk_ = estructurasOk_ && !colec.Hay_Errores() && !fallaMotor_ && !detenida_;
}

bool GeneraDecJurada::EstructurasSanas(const Colec_VDBF& colec) {
    for (const auto& v : colec.Col_Vd()) {
        baseDatos_.TablaDBF(v->Tabla());
        const bool sana = baseDatos_.NroError() == 0 && colec.EstructuraCorrecta(*v, *baseDatos_.reg());
        baseDatos_.CerrarTabla();
        if (!sana) return false;
    }
    return true;
}

bool GeneraDecJurada::TomarControlEnFondo(const Validador& validador, long registros, Colec_VDBF& colec) {
    if (!control_ || control_->Tabla() != validador.Tabla()) return false;
    const auto seccion = control_->Esperar(pantalla_, dialogos_);
    // The section is the table's as the run counts it now; anything else, the run checks the
    // table itself.
    const bool tomada = seccion && seccion->registros == registros && !Detenida() && reporte_->Anexar(control_->Ruta());
    if (tomada) colec.SumarErrores(seccion->errores);
    control_.reset();
    return tomada;
}

bool GeneraDecJurada::TomarChequeoEnFondo(std::size_t indice) {
    if (!chequeos_) return false;
    const auto seccion = chequeos_->Tomar(indice, pantalla_, dialogos_);
    if (!seccion || Detenida() || !reporte_->Anexar(seccion->ruta)) return false;
    procesoOk_ = seccion->limpio && procesoOk_;
    return true;
}

bool GeneraDecJurada::EsperarTablasTrans() {
    if (!trans_) return CrearTablasTrans(programa_, dialogos_).Generar(datos_.carpetaDatos, pantalla_);
    const bool hechas = trans_->Esperar(pantalla_, dialogos_);
    trans_.reset();
    return hechas;
}

void GeneraDecJurada::EtapaInconsistencias() {
    if (estructurasOk_ && !fallaMotor_ && reporte_ && reporte_->Abierto()) {
        if (!EsperarTablasTrans()) fallaMotor_ = true;
        // The last checks walk other work tables than the first ones: they are made on the
        // second core meanwhile.
        if (!fallaMotor_)
            chequeos_ = std::make_unique<ChequeosEnFondo>(programa_, datos_.carpetaDatos, kPrimerChequeoEnFondo);
        Apertura programa(dialogos_);
        programa.AlEsperar([this] { pantalla_.Latir(); });
        programa.BaseDBF(programa_.Trabajo().string());
        Colec_SAR colec(programa_, dialogos_);
        colec.CrearColeccion(*reporte_);
        for (std::size_t k = 0; k < colec.Col_SAR().size(); ++k) {
            if (fallaMotor_ || Detenida()) break;
            ChequeoEtapa2& c = *colec.Col_SAR()[k];
            pantalla_.Leyenda(c.MjePantalla());
            if (TomarChequeoEnFondo(k)) continue;
            c.AlEsperar([this] { pantalla_.Latir(); });
            const ChequeoEtapa2::Hecho hecho = c.Hacer(programa, datos_.carpetaDatos, *reporte_, pantalla_);
            procesoOk_ = hecho.limpio && procesoOk_;
            if (hecho.fallaMotor) fallaMotor_ = true;
        }
        chequeos_.reset();
        programa.CerrarBase();
    }
    if (reporte_ && !fallaMotor_ && !detenida_ && !reporte_->Cerrar()) {
        dialogos_.mensaje("NO SE PUDO GRABAR EL REPORTE DE ERRORES '" + nombreReporteErr_ + "' EN " +
                              programa_.ReportesErr().string() + ":\r" + reporte_->Causa(),
                          " ERROR", Icono::Critico);
        fallaMotor_ = true;
    }
    if (fallaMotor_) procesoOk_ = false;
    pantalla_.Reposar();
}

void GeneraDecJurada::EmpezarTablasFinales(const std::vector<CantidadRegTablas>& tablas) {
    // The archive is packed as soon as its tables are there, while the declaration may still
    // be in the making: its name and password need only the run code, drawn before. The
    // declaration, made on one thread, goes first.
    const std::string archivo = NombresCorrida::ArchivoEnvio(datos_, numeroVerificacion_);
    finales_ = std::make_unique<PasoEnFondo>(
        [&programa = programa_, carpetaDatos = datos_.carpetaDatos, tablas, archivo, numero = numeroVerificacion_,
         &hechas = finalesHechas_](Pantalla& pantalla, Dialogos& dialogos) {
            CrearDBFFinal finales(programa, carpetaDatos, programa.Trabajo(), pantalla, dialogos);
            hechas.ok = finales.Generar(tablas);
            hechas.fallaPreparacion = finales.FallaPreparacion();
            if (hechas.ok && !pantalla.DetencionPedida())
                hechas.compactado = Compactar(programa, archivo, numero, hechas.errorZip);
        },
        PasoEnFondo::Prioridad::Baja);
}

void GeneraDecJurada::DescartarPasosEnFondo() {
    if (finales_) finales_->Descartar();
    finales_.reset();
    trans_.reset();     // stops its statements and drops their messages
    control_.reset();   // stops its checks and takes its section away
    chequeos_.reset();  // the same
}

void GeneraDecJurada::ArmarDeclaraciones(const std::vector<CantidadRegTablas>& tablas) {
    if (!procesoOk_) return;
    // The final tables read only the verified input tables and stage 2's seniorities: they
    // are built, and packed, on the second core while the declaration is.
    numeroVerificacion_ = NombresCorrida::GenerarNumeroVerificacion();
    EmpezarTablasFinales(tablas);
    ArmadoDeclaracion armado(datos_, numeroVerificacion_, programa_.Trabajo(), dialogos_, pantalla_, baseDatos_);
    const auto resultado = armado.Armar();
    nombreReporteDJ_ = resultado.nombreReporte;
    if (resultado.fallaMotor) fallaMotor_ = true;
    procesoOk_ = procesoOk_ && resultado.registros > 0 && !resultado.fallaMotor;
}

void GeneraDecJurada::AbandonarCorrida(bool avisar) {
    // A run that could not be completed leaves no report that could pass for a finished one;
    // its declaration, final tables and archive never left the working folder.
    DescartarPasosEnFondo();
    if (reporte_) reporte_->Descartar();
    std::error_code ec;
    std::filesystem::remove(programa_.ReportesErr() / nombreReporteErr_, ec);
    BorrarCoincidentes(programa_.Trabajo(), "*.*", pantalla_, Archivos::DeLaCorrida);
    if (avisar)
        dialogos_.mensaje("LA VERIFICACION NO PUDO COMPLETARSE.\rNO SE GENERO NINGUN REPORTE.\r" +
                              T("Revise los mensajes anteriores y vuelva a intentarlo."),
                          " ERROR", Icono::Critico);
}

void GeneraDecJurada::FinalizarProceso(const std::vector<CantidadRegTablas>& tablas) {
    baseDatos_.CerrarBase();
    if (Detenida()) {
        AbandonarCorrida(false);
        resultado_ = ResultadoCorrida::Detenida;
    } else if (fallaMotor_) {
        AbandonarCorrida(true);
        resultado_ = ResultadoCorrida::Fallida;
    } else if (!procesoOk_) {
        DescartarPasosEnFondo();
        dialogos_.mensaje("SE HAN HALLADO ERRORES.\rVER REPORTE CORRESPONDIENTE :\r'" + nombreReporteErr_ +
                              "'\rEN REPORTE DE ERRORES",
                          " ERROR", Icono::Critico);
        dialogos_.verReporte(PedidoReporteErrores(programa_, nombreReporteErr_));
        pantalla_.PresionarVista(VistaReportes::Errores);
        resultado_ = ResultadoCorrida::ConErrores;
    } else {
        resultado_ = FinalizarSinErrores(tablas) ? ResultadoCorrida::Limpia : ResultadoCorrida::Fallida;
    }
    // The working tables served this run only.
    DescartarPasosEnFondo();
    BorrarCoincidentes(programa_.Trabajo(), "*.*", pantalla_, Archivos::DeLaCorrida);
    pantalla_.Reposar();
}

bool GeneraDecJurada::FinalizarSinErrores(const std::vector<CantidadRegTablas>& tablas) {
    std::error_code ec;
    std::filesystem::remove(programa_.ReportesErr() / nombreReporteErr_, ec);
    if (!finales_) EmpezarTablasFinales(tablas);
    finales_->Esperar(pantalla_, dialogos_);
    finales_.reset();
    bool ok = finalesHechas_.ok && !Detenida();
    if (finalesHechas_.fallaPreparacion) {
        AbandonarCorrida(true);
        return false;
    }
    if (ok) {
        nombreArchivoZip_ = NombresCorrida::ArchivoEnvio(datos_, numeroVerificacion_);
        ok = finalesHechas_.compactado;
        if (!ok) {
            if (!finalesHechas_.errorZip.empty()) dialogos_.mensaje(finalesHechas_.errorZip, " ERROR", Icono::Critico);
            dialogos_.mensaje("ERROR EN COMPACTADO, NO SE GENERO INFORMACION", " ERROR", Icono::Critico);
        }
    }
    if (ok && !Detenida() && PublicarSalidas()) {
        MensajeCompletado();
        dialogos_.verDeclaracion(nombreReporteDJ_);
        pantalla_.PresionarVista(VistaReportes::DeclaracionesOk);
        return true;
    }
    nombreArchivoZip_.clear();
    BorrarCoincidentes(programa_.Trabajo(), "*.*", pantalla_, Archivos::DeLaCorrida);
    return false;
}

bool GeneraDecJurada::Compactar(const CarpetaPrograma& programa, const std::string& archivo,
                                const std::string& numeroVerificacion, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> finales;
    for (const auto& tabla : kTablasFinales) {
        const auto ruta = programa.Trabajo() / tabla;
        if (std::filesystem::is_regular_file(ruta, ec)) finales.push_back(ruta);
    }
    if (finales.size() != kTablasFinales.size()) return false;
    ArchivoZip zip(programa.Trabajo() / archivo, ConfiguracionZip::Leer(programa));
    if (!zip.Crear(finales, ClaveArchivo(numeroVerificacion))) {
        error = zip.Error();
        return false;
    }
    return true;
}

bool GeneraDecJurada::PublicarSalidas() {
    if (borradoFinales_) borradoFinales_->Esperar(pantalla_, dialogos_);
    borradoFinales_.reset();
    // The declaration goes last: a declaration report always has its archive beside it.
    PublicacionCorrida publicacion(programa_);
    for (const auto& tabla : kTablasFinales)
        publicacion.Agregar(programa_.Trabajo() / tabla, programa_.Envios() / tabla);
    publicacion.Agregar(programa_.Trabajo() / nombreArchivoZip_, programa_.Envios() / nombreArchivoZip_);
    publicacion.Agregar(programa_.Trabajo() / nombreReporteDJ_, programa_.ReportesOk() / nombreReporteDJ_);
    std::string error;
    if (publicacion.Publicar(error)) return true;
    dialogos_.mensaje(error, " ERROR", Icono::Critico);
    return false;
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
    if (resultado_ == ResultadoCorrida::ConErrores) agregar(programa_.ReportesErr() / nombreReporteErr_);
    if (resultado_ == ResultadoCorrida::Limpia) {
        agregar(programa_.ReportesOk() / nombreReporteDJ_);
        for (const auto& tabla : kTablasFinales) agregar(programa_.Envios() / tabla);
        agregar(programa_.Envios() / nombreArchivoZip_);
    }
    return archivos;
}

}  // namespace teso
