#pragma once

#include "common/Texto.h"
#include "data/Registros.h"
#include "verify/ReporteErrores.h"

#include <functional>
#include <string>
#include <string_view>

namespace teso {

class Apertura;
class Pantalla;

/// How a stage-2 check presents itself: its progress caption, the title of its section, the
/// length and style of the rule under it and its column header (empty for none).
struct PresentacionChequeo {
    std::string_view mensaje;
    TextoUtf8 titulo;
    int largoRegla;
    Estilo estiloRegla;
    TextoUtf8 encabezado;
};

/// A check between tables (stage 2). The driver asks `Tabla` for the table to walk, hands
/// every row to `ImprimirErrores` and finally asks `Resumen` (`Hacer` does all of it). Every
/// line a check writes is an error of the run.
class ChequeoEtapa2 {
public:
    /// What `Hacer` found.
    struct Hecho {
        bool limpio = false;      ///< the summary found nothing
        bool fallaMotor = false;  ///< the check's table did not open, or it could not prepare it
        bool detenido = false;    ///< a stop was asked before the end: no summary was written
    };

    virtual ~ChequeoEtapa2() = default;
    ChequeoEtapa2(const ChequeoEtapa2&) = delete;
    ChequeoEtapa2& operator=(const ChequeoEtapa2&) = delete;

    /// Prepares what the check needs (from the data folder `carpetaDatos` when it must) and
    /// returns the name of the work table that the driver must walk (with extension).
    virtual std::string Tabla(const std::string& carpetaDatos) = 0;
    /// Has `latido` called now and then while the check prepares its tables (the run's window
    /// stays alive through a long grouping).
    void AlEsperar(std::function<void()> latido) { latido_ = std::move(latido); }
    /// The progress caption shown while the check runs.
    [[nodiscard]] std::string MjePantalla() const;
    /// Writes the title block.
    void SubTitulo(ReporteErrores& libre) const;
    /// Checks the current row (the check does not move it).
    virtual void ImprimirErrores(const Registros& r, ReporteErrores& libre) = 0;
    /// Writes the summary; true when the check found nothing.
    virtual bool Resumen(ReporteErrores& libre);
    /// The whole check: its title block, its table (prepared from `carpetaDatos` and opened in
    /// `base`, a database of the working folder) walked row by row with `pantalla`'s bar, and
    /// its summary, all written to `libre`.
    Hecho Hacer(Apertura& base, const std::string& carpetaDatos, ReporteErrores& libre, Pantalla& pantalla);

    /// True when the check could not prepare what it needs (its own message has been shown);
    /// its silence then proves nothing.
    [[nodiscard]] bool FallaPreparacion() const { return fallaPreparacion_; }
    [[nodiscard]] int Errores() const { return errores_; }

protected:
    explicit ChequeoEtapa2(PresentacionChequeo presentacion) : presentacion_(presentacion) {}

    /// Writes one finding and counts it.
    void Informar(ReporteErrores& libre, const std::string& linea);
    void MarcarFallaPreparacion() { fallaPreparacion_ = true; }
    /// What `AlEsperar` gave, for the check's own tables (empty when nothing was).
    [[nodiscard]] const std::function<void()>& LatidoPedido() const { return latido_; }

    /// A number as text in its plain form ("" for null).
    static std::string Simple(const Valor& valor);
    /// A number through a digit mask, right-aligned in `ancho` characters.
    static std::string Columna(const Valor& valor, std::string_view mascara, int ancho);
    /// A text right-aligned in `ancho` characters (a longer text stays whole).
    static std::string Derecha(const std::string& texto, int ancho);

private:
    PresentacionChequeo presentacion_;
    std::function<void()> latido_;
    int errores_ = 0;
    bool fallaPreparacion_ = false;
};

}  // namespace teso
