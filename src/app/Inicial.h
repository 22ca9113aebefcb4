#pragma once

#include "common/C_Listas.h"
#include "common/CarpetaPrograma.h"
#include "common/Pantalla.h"
#include "common/ReglasEntrada.h"
#include "declaration/Empleador.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;

namespace teso {
class Dialogos;
}

namespace teso::app {

class BarraProgreso;
class CajaTexto;
class ListaArchivos;
class ListaCarpetas;
class ListaMarcable;
class ListaUnidades;

/// `INICIAL`, the main screen: the data folder, the two declaration numbers, "&Verificar"
/// with its progress, and the four lists of the files the system produced. It holds no rule:
/// detection, input test, run, listing and text conversion are the core's.
class Inicial : public QWidget, public Pantalla {
    Q_OBJECT
public:
    static constexpr int kAltoCompleto = 9705;  ///< height in twips with the scroller at 0
    static constexpr int kAncho = 10215;

    Inicial(const CarpetaPrograma& programa, Dialogos& dialogos, QWidget* padre = nullptr);
    ~Inicial() override;

    /// The load of the screen after the program files check: working folders, employer
    /// labels (or the message that there is none), the report lister, the program folder as
    /// data folder, table mode, and the "DDJJ Ok" list.
    void Cargar();

    /// Fills the employer labels from the fields of the employer file (nothing when there
    /// is none; the CUIT label only when the line has the sixth field).
    void MostrarEmpleador(const std::optional<Empleador::Campos>& campos);
    /// The employer labels after a confirmation of the employer form.
    void PonerEmpleador(const std::string& codigo, const std::string& nombre, const std::string& cuit);

    /// The scroller's shift `v` (0 to 5200 twips): the lower part moves up by `v` and the
    /// screen gets shorter by as much.
    void Desplazar(int v);

    /// Makes `carpeta` the data folder (folder list, file list, `DIRECTORIO`, number boxes).
    /// Shows "NO SE PUEDE ACCEDER A LA CARPETA" and returns false when it cannot be opened.
    bool IrACarpeta(const QString& carpeta);

    /// The "&Verificar" click, also pressed by the automatic mode: reads the folder, the two
    /// numbers and the employer once, locks their controls and hands them to the core's run.
    void Verificar();
    /// A click on the `VISTA` button of `vista`.
    void Vista(VistaReportes vista);
    /// `VERREPORT`: opens the selected entry by its kind.
    void VerReporte();
    /// `ELIMINAR`: deletes the ticked entries after the question.
    void Eliminar();
    /// `CAPTTXT`: switches between table mode and text-file mode.
    void CambiarModo();
    [[nodiscard]] bool ModoTexto() const;
    /// `PEGARTXT`: checks and converts the selected text files.
    void PegarTxt();
    /// Whether a run or a conversion is working.
    [[nodiscard]] bool Procesando() const { return procesando_; }
    /// Asks the working run to stop at its next safe point (the user closes the program).
    void PedirDetencion() { detencionPedida_ = true; }
    /// The data folder shown (`DIRECTORIO`), as the file system's bytes.
    [[nodiscard]] std::string CarpetaDatos() const;
    /// The employer name shown (`NOMEMP`).
    [[nodiscard]] std::string NombreEmpleador() const;
    /// Shows the exit frame before the program ends.
    void MostrarSalida();

    /// What opens an archive of "Envíos" (its bare name) and a receipt of "Recibos" (its
    /// full path): the transfer screen and the receipt window.
    void AlAbrirArchivo(std::function<void(const QString&)> abrir) { abrirArchivo_ = std::move(abrir); }
    void AlAbrirRecibo(std::function<void(const QString&)> abrir) { abrirRecibo_ = std::move(abrir); }

    // Pantalla
    void Leyenda(const std::string& texto) override;
    [[nodiscard]] int AnchoBarra() const override;
    void PonerAnchoBarra(int ancho) override;
    void PresionarVista(VistaReportes vista) override { Vista(vista); }
    void MostrarDeteccion(const std::string& mes, const std::string& anio,
                          const std::string& numeroLiquidacion) override;
    [[nodiscard]] bool DetencionPedida() const override { return detencionPedida_; }

signals:
    /// A run or a conversion starts (true) or ends (false): the main window disables its
    /// commands "&Empleador" and "&Acerca de" meanwhile.
    void procesando(bool activo);
    /// "Salir del Aplicativo".
    void salirPedido();
    /// "INFO".
    void infoPedida();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ArmarParteSuperior();
    void ArmarParteInferior();
    void CambioDeUnidad(const QString& raiz);
    void CambioDeCarpeta(const QString& ruta);
    void AbrirCarpeta();
    void RestaurarValores();
    void MostrarMarcas(const MarcasEntrada& marcas);
    void ArmarSeleccion(int modo);
    void PonerModo(bool texto);
    void Bloquear(bool bloquear, bool conVistas);
    void ActualizarMarcas();
    void AbrirManual();
    void SubrayarManual(bool subrayar);

    CarpetaPrograma programa_;
    Dialogos& dialogos_;
    C_Listas listaReportes_;
    std::string seleccion_;  ///< `Seleccion`: the chosen text files, each followed by CR
    bool procesando_ = false;
    bool detencionPedida_ = false;
    std::function<void(const QString&)> abrirArchivo_;
    std::function<void(const QString&)> abrirRecibo_;

    QLabel* manual_ = nullptr;
    ListaUnidades* unidades_ = nullptr;
    ListaCarpetas* carpetas_ = nullptr;
    QLabel* tituloArchivos_ = nullptr;
    ListaArchivos* archivos_ = nullptr;
    QPushButton* captTxt_ = nullptr;
    QPushButton* pegarTxt_ = nullptr;
    QWidget* marcoBase_ = nullptr;
    QWidget* marcoOk_ = nullptr;
    CajaTexto* directorio_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLabel* codEmp_ = nullptr;
    QLabel* nomEmp_ = nullptr;
    QLabel* nuCuit_ = nullptr;
    CajaTexto* numeroDDJJ_ = nullptr;         ///< `text1(0)`
    CajaTexto* numeroDelMes_ = nullptr;       ///< `text1(1)`
    CajaTexto* mes_ = nullptr;                ///< `text1(2)`
    CajaTexto* anio_ = nullptr;               ///< `text1(3)`
    CajaTexto* numeroLiquidacion_ = nullptr;  ///< `text1(4)`
    QLabel* marcaDDJJ_ = nullptr;             ///< `ID(0)`
    QLabel* marcaDelMes_ = nullptr;           ///< `ID(1)`
    CajaTexto* tDecJ_ = nullptr;
    CajaTexto* tLiq_ = nullptr;
    QPushButton* verifica_ = nullptr;
    QLabel* leyenda_ = nullptr;
    BarraProgreso* barra_ = nullptr;
    std::array<QPushButton*, 4> vistas_{};  ///< in the order of `kVistasReportes`
    QLabel* frame4_ = nullptr;
    ListaMarcable* listaReport_ = nullptr;
    QPushButton* verReport_ = nullptr;
    QPushButton* eliminar_ = nullptr;
    QWidget* frameSalida_ = nullptr;
};

}  // namespace teso::app
