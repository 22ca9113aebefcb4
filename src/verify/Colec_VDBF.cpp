/*
 * Writes the stage-1 report and counts its errors. For each table the driver calls `SubTitulo`,
 * `Estructura_Ok` (which also fills `numerosYFechas_`), `No_Hay_Reg`, `ImprimirErrores` once per
 * record and then `Resumen`. `marcados_` and `pasados_` belong to one table and `Resumen` zeroes
 * them. `totalErrores_` keeps adding across tables and is not reset here. Every error line adds
 * one to `totalErrores_` and one to the validator's own count.
 */
#include "verify/Colec_VDBF.h"

#include "common/Formato.h"
#include "common/Numeros.h"
#include "common/Texto.h"
#include "data/DisenoTablas.h"
#include "verify/ValidarAfiliadoDBF.h"
#include "verify/ValidarDatosempDBF.h"
#include "verify/ValidarRevistaDBF.h"
#include "verify/ValidarSalarioDBF.h"

namespace teso {

namespace {
const std::string kReglaTildes(63, '~');
const std::string kReglaGuiones(63, '_');

std::string Numero(double n) { return formato::NumeroTexto(n); }

/// A stored field text as the report shows it: without the blanks around it, control
/// characters as "?".
std::string Visible(std::string_view crudo) {
    // Both searches give npos for an empty or all-blank text, which then shows as empty; "  *** "
    // shows as "***".
    const auto inicio = crudo.find_first_not_of(' ');
    const auto fin = crudo.find_last_not_of(' ');
    std::string texto(inicio == std::string_view::npos ? std::string_view() : crudo.substr(inicio, fin - inicio + 1));
    for (char& c : texto)
        if (static_cast<unsigned char>(c) < 32) c = '?';
    return texto;
}
}  // namespace

void Colec_VDBF::Encabezado(ReporteErrores& libre, const std::string& archsal) const {
    libre.Linea("         ERRORES DETECTADOS EN LA INFORMACION A ENVIAR", Estilo::Cursiva);
    libre.Linea(std::string(9, ' ') + std::string(45, '~'), Estilo::Cursiva);
    // Takes the name apart by position: employer code from 1 for 6, declaration number from 8 for
    // 4, number within the month from 12 for 2; the last two go through `Val`, so they print as
    // numbers.
    libre.Linea("Entidad :                          " + std::string(texto::Medio(archsal, 1, 6)));
    libre.Linea(T("Declaración Jurada Nº :            ") + Numero(numeros::Val(texto::Medio(archsal, 8, 4))));
    libre.Linea(T("Nº de Declaración Jurada del mes : ") + Numero(numeros::Val(texto::Medio(archsal, 12, 2))));
    libre.Linea("Fecha y Hora de Preceso :          " + formato::FechaGeneral(FechaHora::Ahora()));
    libre.Linea(kReglaTildes);
    libre.Linea("         ETAPA 1) CONTROL DE CALIDAD DE CONTENIDO", Estilo::Cursiva);
}

void Colec_VDBF::CrearColeccion() {
    // Cleared first so a second call does not append a second set.
    col_Vd_.clear();
    col_Vd_.push_back(std::make_unique<ValidarDatosempDBF>(items_.codigoEmpleador, items_.cuit));
    col_Vd_.push_back(std::make_unique<ValidarAfiliadoDBF>(items_.codigoEmpleador, items_.periodo));
    col_Vd_.push_back(std::make_unique<ValidarRevistaDBF>(items_.codigoEmpleador, items_.periodo));
    const ValoresSalario salario{items_.codigoEmpleador, items_.periodo, items_.tipoLiquidacion, items_.tipoDeclaracion,
                                 items_.numeroLiquidacion};
    // The employer code alone decides which salary validator is built, M or P.
    if (DisenoTablas::EsVarianteM(items_.codigoEmpleador))
        col_Vd_.push_back(std::make_unique<ValidarSalarioMDBF>(salario));
    else
        col_Vd_.push_back(std::make_unique<ValidarSalarioPDBF>(salario));
}

void Colec_VDBF::SubTitulo(const std::string& dato, ReporteErrores& libre) const {
    libre.Blanco();
    libre.Linea(dato, Estilo::Cursiva);
    libre.Linea(kReglaGuiones);
    libre.Linea(T(" Reg Nº                    Error detectado"));
    libre.Linea(kReglaTildes);
}

// Examines each record field whose name matches the definition. Type and length are both tested on
// the same field, so a field of the wrong type and size gives two lines; `error` stops the walk at
// the next field. A definition with no matching field gives "NO EXISTE".
void Colec_VDBF::VerificarCampo(const CampoDiseno& definicion, const Registros& r,
                                std::vector<std::string>& lineas) const {
    const std::string prefijo =
        std::string(10, ' ') + "Campo " + std::string(definicion.nombre) + " (" + T(definicion.descripcion) + ") : ";
    bool encontrado = false;
    bool error = false;
    for (const auto& campo : r.Campos()) {
        if (error) break;
        if (campo.nombre != definicion.nombre) continue;
        encontrado = true;
        if (definicion.tipo != campo.tipo) {
            lineas.push_back(prefijo + "TIPO DE DATO ERRONEO");
            error = true;
        }
        if (definicion.tamano != campo.tamano) {
            lineas.push_back(prefijo + "LONGITUD ERRONEA");
            error = true;
        }
    }
    if (encontrado) return;
    lineas.push_back(prefijo + "NO EXISTE");
}

std::vector<std::string> Colec_VDBF::ErroresEstructura(const Validador& ob, const Registros& r) const {
    std::vector<std::string> lineas;
    for (const auto& definicion : ob.Estructura()) VerificarCampo(definicion, r, lineas);
    return lineas;
}

bool Colec_VDBF::EstructuraCorrecta(const Validador& ob, const Registros& r) const {
    return ErroresEstructura(ob, r).empty();
}

bool Colec_VDBF::Estructura_Ok(Validador& ob, const Registros& r, ReporteErrores& libre) {
    const std::vector<std::string> lineas = ErroresEstructura(ob, r);
    numerosYFechas_.clear();
    // Rebuilt whether or not the structure is sound; `ImprimirErrores` reads this list for the
    // table's readability checks.
    for (const auto& definicion : ob.Estructura())
        if (definicion.tipo == kTipoNumero || definicion.tipo == kTipoFecha)
            numerosYFechas_.emplace_back(definicion.nombre);
    for (const auto& linea : lineas) libre.Linea(linea);
    const auto n = static_cast<long>(lineas.size());
    totalErrores_ += n;
    // Each structure line is also one error in the validator's count.
    for (long i = 0; i < n; ++i) ob.Contar_errores();
    return n == 0;
}

void Colec_VDBF::No_Hay_Reg(long tr, Validador& ob, ReporteErrores& libre) {
    // Zero or fewer records counts as one error.
    if (tr > 0) return;
    libre.Linea("Esta tabla no tiene Registros");
    ++totalErrores_;
    ob.Contar_errores();
}

void Colec_VDBF::ImprimirErrores(Validador& ob, Registros& r, long nr, long treg, ReporteErrores& libre) {
    // With `treg` 5 and four live records, the fourth call moves past the last record and leaves
    // `pasados_` at 3. The fifth call then finds the end and counts one marked record, as an error
    // but with no line.
    if (r.AlFinal() && pasados_ < treg) {
        // The count promised a record that carries the deletion mark.
        ++marcados_;
        ++totalErrores_;
        ob.Contar_errores();
        return;
    }
    // A value that does not read would pass every check below as a blank.
    for (const auto& campo : numerosYFechas_)
        if (const auto crudo = r.ValorIlegible(campo))
            InformarError(ob, nr, "Valor ilegible en el campo " + campo + ": '" + Visible(*crudo) + "'", libre);
    // Items are numbered from 1 to `Items()`; each failing one writes its legend.
    for (int i = 1; i <= ob.Items(); ++i)
        if (ob.Errores(r, i)) InformarError(ob, nr, ob.Leyenda(i), libre);
    r.MoverSiguiente();
    if (!r.AlFinal()) ++pasados_;
}

void Colec_VDBF::InformarError(Validador& ob, long nr, const std::string& leyenda, ReporteErrores& libre) {
    // The record number goes through the "@@@@@@" mask, followed by ten blanks.
    libre.LineaRegistro(formato::TextoConMascara(Numero(static_cast<double>(nr)), "@@@@@@") + std::string(10, ' ') +
                        leyenda);
    ++totalErrores_;
    ob.Contar_errores();
}

void Colec_VDBF::Resumen(const Validador& ob, ReporteErrores& libre) {
    libre.FinRegistros();
    libre.Blanco();
    if (ob.Total_errores() > 0) {
        if (marcados_ > 0) {
            libre.Linea(T("Se han detectado ") + Numero(static_cast<double>(marcados_)) +
                            T(" registros deleteados y no eliminados físicamente"),
                        Estilo::Negrita);
            libre.Linea("(Ver Manual de Usuario Punto 8))", Estilo::Negrita);
        }
        libre.Linea("Se han detectado " + Numero(ob.Total_errores()) + " errores.", Estilo::Cursiva);
    } else {
        libre.Linea("    -El Control de Calidad ha sido satisfactorio-", Estilo::Cursiva);
    }
    libre.Linea(kReglaTildes, Estilo::Cursiva);
    // Only the per-table counters are zeroed; `totalErrores_` carries on.
    marcados_ = 0;
    pasados_ = 0;
}

void Colec_VDBF::Terminar(ReporteErrores& libre) {
    if (totalErrores_ > 0) {
        libre.Blanco();
        libre.Linea(" -SE DETECTARON EN ESTA ETAPA " + Numero(static_cast<double>(totalErrores_)) +
                        " ERRORES. NO SE PUEDE ENVIAR-",
                    Estilo::Cursiva);
    }
    // The validators are dropped, but the error count stays readable.
    col_Vd_.clear();
}

}  // namespace teso
