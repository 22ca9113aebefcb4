#pragma once

#include "app/EleccionPapel.h"
#include "app/ImpresoraActual.h"
#include "common/CarpetaPrograma.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace teso {
class Dialogos;
class ReporteDeclaracion;
}  // namespace teso

namespace teso::app {

class VerDecJuradaHoja;

/// `VERDECJURADA`: the side panel of the declaration preview. It lists the sheets of a
/// declaration report, shows the chosen one beside it (one page window, scrolled with `SC`),
/// prints the visible sheet or the whole report on A4 or Legal through the application's
/// printer, opens the printer selection and adds the report to its sending archive
/// ("Adicionar  a ZIP", on sheets 1 and 2 only). Sheets are read and drawn by the preview
/// library; every message goes through `Dialogos`.
///
/// While it is open the main window must hide its main screen and scroller and disable
/// "&Empleador": it says so with `abierta()` and `cerrada()`.
class VerDecJurada : public QWidget {
    Q_OBJECT
public:
    /// `MostrarReporte` up to the display: reads the report `arch` of REPORTES_OK (creating
    /// its missing companion files) into a panel placed at the top-left corner of `area`
    /// (the main window's client area), not yet shown. Null after the message (" ERROR") when
    /// the report cannot be shown: missing, damaged or of another version.
    static VerDecJurada* Crear(const CarpetaPrograma& programa, const std::string& arch, Dialogos& dialogos,
                               ImpresoraActual& impresora, QWidget* area);

    ~VerDecJurada() override;

    /// Shows the panel and sheet 1, then emits `abierta()`.
    void Mostrar();

    /// The number of the sheet shown (from 1).
    [[nodiscard]] int HojaActual() const { return hojaActual_; }
    /// The paper chosen for printing.
    [[nodiscard]] Papel PapelElegido() const { return papel_->Elegido(); }
    /// The page window of the sheet shown.
    [[nodiscard]] VerDecJuradaHoja* Hoja() const { return hoja_.data(); }
    [[nodiscard]] const ReporteDeclaracion& Reporte() const { return *reporte_; }

    /// Choosing a sheet in `HOJAS`: `SC` back to 0, the sheet shown, `ADDZIP` enabled only for
    /// sheets 1 and 2. A number outside the report changes nothing.
    void ElegirHoja(int numero);
    /// `IMPRESIONES(0)` (`completo` false: the visible sheet) or `IMPRESIONES(1)` (the whole
    /// report): the question, the pages and the confirmation naming the printer.
    void Imprimir(bool completo);
    /// "Adicionar  a ZIP".
    void AdicionarAZip();
    /// "Selecc Impre": the printer selection beside the button panel.
    void SeleccionarImpresora();
    /// "Salir": the panel and its sheet go, then `cerrada()`.
    void Salir();

signals:
    /// The preview took the main window: hide the main screen and its scroller, disable
    /// "&Empleador".
    void abierta();
    /// The preview has closed: restore what `abierta()` hid.
    void cerrada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    VerDecJurada(const CarpetaPrograma& programa, std::unique_ptr<ReporteDeclaracion> reporte, Dialogos& dialogos,
                 ImpresoraActual& impresora, QWidget* area);

    void Armar();
    void ArmarBotones();
    void ListarHojas();
    /// Places the sheet (top of the area, centred, 200 twips to the right) and sets the
    /// range of `SC` to what the area cannot show.
    void Acomodar();
    void DesplazarHoja(int valor);
    void DesplazarBotones(int valor);

    CarpetaPrograma programa_;
    std::unique_ptr<ReporteDeclaracion> reporte_;
    Dialogos& dialogos_;
    ImpresoraActual& impresora_;
    QWidget* area_;
    QPointer<VerDecJuradaHoja> hoja_;
    QListWidget* hojas_ = nullptr;
    QLabel* cantidad_ = nullptr;
    QScrollBar* sf_ = nullptr;
    QScrollBar* sc_ = nullptr;
    QWidget* marco_ = nullptr;
    QPushButton* adicionar_ = nullptr;
    int hojaActual_ = 1;
    EleccionPapel* papel_ = nullptr;
    bool cerrando_ = false;
};

}  // namespace teso::app
