#pragma once

#include <string>

namespace teso {

/// The main screen as a run sees it: the data folder, the employer, the number boxes, the
/// two type boxes, the progress caption and bar, and the report-list buttons the run presses
/// at its end. Texts are Windows-1252. The Qt main screen, the command-line program and the
/// tests implement it.
class Pantalla {
public:
    virtual ~Pantalla() = default;

    /// `DIRECTORIO`: the data folder, always ending in the folder separator.
    [[nodiscard]] virtual std::string Directorio() const = 0;
    /// `CODEMP`: the employer code shown.
    [[nodiscard]] virtual std::string CodigoEmpleador() const = 0;
    /// `NOMEMP`: the employer name shown.
    [[nodiscard]] virtual std::string NombreEmpleador() const = 0;
    /// `NUCUIT`: the employer CUIT shown, with hyphens.
    [[nodiscard]] virtual std::string Cuit() const = 0;

    /// `text1(i)`, i = 0 to 4: declaration number, number within the month, period month,
    /// period year, liquidation number.
    [[nodiscard]] virtual std::string Numero(int indice) const = 0;
    virtual void PonerNumero(int indice, const std::string& texto) = 0;

    /// `TDECJ` and `TLIQ`: declaration type ("O-Original") and liquidation type ("A-Adicional").
    [[nodiscard]] virtual std::string TipoDeclaracion() const = 0;
    [[nodiscard]] virtual std::string TipoLiquidacion() const = 0;

    /// `LEYENDA_SUCESOS`: the progress caption; the screen repaints it at once.
    virtual void Leyenda(const std::string& texto) = 0;

    /// `BARRA`: width of the progress bar. Setting it repaints and lets pending window events
    /// run, so the screen stays alive during long loops.
    [[nodiscard]] virtual int AnchoBarra() const = 0;
    virtual void PonerAnchoBarra(int ancho) = 0;

    /// Presses `VISTA(k)`, k = 0 "DDJJ Ok", 1 "Envíos", 2 "Errores", 3 "Recibos".
    virtual void PresionarVista(int indice) = 0;
};

}  // namespace teso
