#pragma once

#include "common/C_Listas.h"
#include "common/CarpetaPrograma.h"
#include "common/Pantalla.h"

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
    void MostrarEmpleador(const std::optional<std::array<std::string, 6>>& campos);
    /// The employer labels after a confirmation of the employer form.
    void PonerEmpleador(const std::string& codigo, const std::string& nombre, const std::string& cuit);

    /// The scroller's shift `v` (0 to 5200 twips): the lower part moves up by `v` and the
    /// screen gets shorter by as much.
    void Desplazar(int v);

    /// Makes `carpeta` the data folder (folder list, file list, `DIRECTORIO`, number boxes).
    /// Shows "NO SE PUEDE ACCEDER A LA CARPETA" and returns false when it cannot be opened.
    bool IrACarpeta(const QString& carpeta);

    /// The "&Verificar" click, also pressed by the automatic mode.
    void Verificar();
    /// A click on `VISTA(k)`.
    void Vista(int k);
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
    /// Shows the exit frame before the program ends.
    void MostrarSalida();

    /// What opens an archive of "Envíos" (its bare name) and a receipt of "Recibos" (its
    /// full path): the transfer screen and the receipt window.
    void AlAbrirArchivo(std::function<void(const QString&)> abrir) { abrirArchivo_ = std::move(abrir); }
    void AlAbrirRecibo(std::function<void(const QString&)> abrir) { abrirRecibo_ = std::move(abrir); }

    // Pantalla
    [[nodiscard]] std::string Directorio() const override;
    [[nodiscard]] std::string CodigoEmpleador() const override;
    [[nodiscard]] std::string NombreEmpleador() const override;
    [[nodiscard]] std::string Cuit() const override;
    [[nodiscard]] std::string Numero(int indice) const override;
    void PonerNumero(int indice, const std::string& texto) override;
    [[nodiscard]] std::string TipoDeclaracion() const override;
    [[nodiscard]] std::string TipoLiquidacion() const override;
    void Leyenda(const std::string& texto) override;
    [[nodiscard]] int AnchoBarra() const override;
    void PonerAnchoBarra(int ancho) override;
    void PresionarVista(int indice) override { Vista(indice); }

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
    bool DetectarDatos();
    bool FaltanDatos();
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
    std::array<CajaTexto*, 5> numeros_{};
    std::array<QLabel*, 2> marcas_{};
    CajaTexto* tDecJ_ = nullptr;
    CajaTexto* tLiq_ = nullptr;
    QPushButton* verifica_ = nullptr;
    QLabel* leyenda_ = nullptr;
    BarraProgreso* barra_ = nullptr;
    std::array<QPushButton*, 4> vistas_{};
    QLabel* frame4_ = nullptr;
    ListaMarcable* listaReport_ = nullptr;
    QPushButton* verReport_ = nullptr;
    QPushButton* eliminar_ = nullptr;
    QWidget* frameSalida_ = nullptr;
};

}  // namespace teso::app
