#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace teso {

class Apertura;
class DecJur;
class Dialogos;
class Pantalla;
class Registros;
class RenglonesDetalle;
struct DatosCorrida;

/// The declaration of a run without errors: two walks of `SALARIO` in index order fill the
/// figures, and the encoded declaration report (declaration proper and per-person section),
/// carrying the run code, is written.
class ArmadoDeclaracion {
public:
    struct Resultado {
        long registros = 0;         ///< rows of SALARIO; 0 means no declaration
        std::string nombreReporte;  ///< the declaration report, without folder
        bool fallaMotor = false;    ///< a table or the file failed (message shown)
    };

    /// `destino` is the folder where the report is written (the run's working folder: the run
    /// puts it in `REPORTES_OK` with its other outputs at its end); `numeroVerificacion` is the
    /// run code the run drew (`NombresCorrida::GenerarNumeroVerificacion`).
    ArmadoDeclaracion(const DatosCorrida& datos, std::string numeroVerificacion, std::filesystem::path destino,
                      Dialogos& dialogos, Pantalla& pantalla, Apertura& baseDatos)
        : datos_(datos),
          numeroVerificacion_(std::move(numeroVerificacion)),
          destino_(std::move(destino)),
          dialogos_(dialogos),
          pantalla_(pantalla),
          baseDatos_(baseDatos) {}

    /// Builds and writes the declaration.
    Resultado Armar();

    /// The title record from the run's data, the run code and today's date.
    static std::array<std::string, 12> Titulo(const DatosCorrida& datos, const std::string& numeroVerificacion);
    /// The 22 digits of the bar code: "10", run code, employer digits, "2", "1", month, year,
    /// liquidation number "00".
    static std::string DigitosBarras(const DatosCorrida& datos, const std::string& numeroVerificacion);

private:
    /// The first walk: the totals by regime, and each row's detail kept in `renglones`. The
    /// rows walked.
    long RecorrerTotales(Registros& r, long n, DecJur& decJur, RenglonesDetalle& renglones);
    /// The second walk over the kept rows; false when they could not all be read back.
    bool DetalleDeRenglones(RenglonesDetalle& renglones, long filas, long n, DecJur& decJur);
    /// The second walk over the table itself, in index order.
    void DetalleDeTabla(Registros& r, long n, DecJur& decJur);

    const DatosCorrida& datos_;
    std::string numeroVerificacion_;
    std::filesystem::path destino_;
    Dialogos& dialogos_;
    Pantalla& pantalla_;
    Apertura& baseDatos_;
};

}  // namespace teso
