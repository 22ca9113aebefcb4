#pragma once

#include "app/EleccionPapel.h"
#include "app/ImpresoraActual.h"
#include "common/Dialogos.h"
#include "viewer/ModeloVisor.h"

#include <QDialog>
#include <QVector>

#include <memory>
#include <string>

class QButtonGroup;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace teso::app {

/// `VISOR`: a text report of the system (an error report, records of 86 bytes) or the user
/// manual (records of 99 bytes, with its topic list) shown page by page, searched and
/// printed. The paging, searching and print ranges are `ModeloVisor`'s; this window draws
/// the page and forwards the presses. Every message goes through `Dialogos`.
class Visor : public QDialog {
    Q_OBJECT
public:
    /// `VerArchivo`: shows the file of `pedido` modally and returns when the viewer closes.
    /// A missing or unreadable file shows "NO SE ENCONTRO EL ARCHIVO " + name (or why it
    /// cannot be read) and nothing else. The main window wires `DialogosQt::AlVerReporte` here.
    static void VerArchivo(const PedidoVisor& pedido, Dialogos& dialogos, ImpresoraActual& impresora,
                           QWidget* padre = nullptr);

    /// The loaded window for `pedido`, not yet shown (placed, page grown to the screen).
    /// Null, after the message, when the file cannot be opened.
    static std::unique_ptr<Visor> Crear(const PedidoVisor& pedido, Dialogos& dialogos, ImpresoraActual& impresora,
                                        QWidget* padre = nullptr);

    [[nodiscard]] const ModeloVisor& Modelo() const { return modelo_; }
    /// The paper chosen for printing.
    [[nodiscard]] Papel PapelElegido() const { return papel_->Elegido(); }

private:
    Visor(ModeloVisor modelo, const PedidoVisor& pedido, Dialogos& dialogos, ImpresoraActual& impresora,
          QWidget* padre);

    void ArmarBarraSuperior(const QString& titulo);
    void ArmarPanelTemas();
    void ArmarBarraInferior();
    QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto, int izquierda, int arriba,
                       int ancho, int alto = 330);

    /// The page size follows the model: labels created or removed, window and bottom bar moved.
    void AjustarLineas();
    /// Draws the model's page and the enabled states of the navigation rule.
    void MostrarPagina();
    /// "+": the lines that still fit on the screen.
    void Agrandar();
    void Achicar();
    /// Runs a move of the model and shows the page; nothing when the file is gone.
    void Mover(void (ModeloVisor::*movimiento)());
    void Buscar(int indice);
    void MostrarTemas();
    void OcultarTemas();
    void ElegirTema(int fila);
    void ImprimirTema();
    void Imprimir();
    void SeleccionImpresora();
    /// Whether the file is still the one opened; otherwise the message, and the viewer closes.
    bool ArchivoVigente();
    void ConfirmarImpresion();
    [[nodiscard]] QString NombreTrabajo() const;

    ModeloVisor modelo_;
    PedidoVisor pedido_;
    Dialogos& dialogos_;
    ImpresoraActual& impresora_;
    EleccionPapel* papel_ = nullptr;
    bool cerrando_ = false;

    QLabel* titulo_ = nullptr;
    QLabel* totalLineas_ = nullptr;
    QLabel* porcentaje_ = nullptr;
    QPushButton* temas_ = nullptr;
    QFrame* panelTemas_ = nullptr;
    QPushButton* imprimirTema_ = nullptr;
    QListWidget* listaTemas_ = nullptr;
    QFrame* espera_ = nullptr;
    QFrame* barraInferior_ = nullptr;
    QVector<QLabel*> lineas_;
    QVector<QPushButton*> navegacion_;
    QVector<QRadioButton*> rangos_;
};

}  // namespace teso::app
