#pragma once

#include "common/CarpetaPrograma.h"

#include <QMainWindow>

class QAction;

namespace teso {
class Dialogos;
}

namespace teso::app {

class FormEmpleador;
class ImpresoraActual;
class Inicial;
class Scrolador;

/// `principal`: the main window. It holds the scroller and the main screen, runs the
/// start-up checks and the exit sequence, and offers "&Empleador", "&Acerca de" and "&Salir".
class Principal : public QMainWindow {
    Q_OBJECT
public:
    Principal(const CarpetaPrograma& programa, Dialogos& dialogos, ImpresoraActual& impresora);
    ~Principal() override;

    /// The start-up of the main screen: the program files check (false: the program must end
    /// at once, nothing shown), then the working folders, the employer, the program folder
    /// as data folder and the "DDJJ Ok" list.
    bool Iniciar();

    /// The automatic mode: `carpeta` (or, when empty, the folder TESO at the root of the
    /// current volume) becomes the data folder and "&Verificar" is pressed. A folder that
    /// cannot be opened leaves the screen idle after its message.
    void ModoAutomatico(const QString& carpeta);

    /// The exit sequence: deletes the working copies of the final tables, then asks. True
    /// when the user answered Yes (the exit frame is then showing).
    bool SecuenciaSalida();

    /// `VERDECJURADA.MostrarReporte`: opens the preview of the declaration report `nombre` of
    /// REPORTES_OK in the window's area; the main screen comes back when it closes.
    void AbrirDeclaracion(const std::string& nombre);

    /// Hides the main screen and the scroller and disables "&Empleador" while another
    /// screen (the declaration preview) takes the window; `false` restores them.
    void Ocultar(bool ocultar);

    [[nodiscard]] Inicial* PantallaInicial() const { return inicial_; }
    [[nodiscard]] Scrolador* Desplazador() const { return scrolador_; }
    [[nodiscard]] QWidget* Area() const { return area_; }
    [[nodiscard]] QAction* Accion(const QString& nombre) const;
    /// Opens the employer form (modeless), or brings it forward.
    void AbrirEmpleador();
    [[nodiscard]] FormEmpleador* Empleador() const { return empleador_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Acomodar();
    /// "&Empleador" only while no run works and no preview holds the window; "&Acerca de"
    /// only while no run works.
    void ActualizarMenu();

    CarpetaPrograma programa_;
    Dialogos& dialogos_;
    ImpresoraActual& impresora_;
    QWidget* area_;
    Scrolador* scrolador_;
    Inicial* inicial_;
    FormEmpleador* empleador_ = nullptr;
    bool vistaAbierta_ = false;
    bool salirAlTerminar_ = false;  ///< the user chose to leave during a run
    QAction* emple_;
    QAction* acercaDe_;
    QAction* salir_;
};

}  // namespace teso::app
