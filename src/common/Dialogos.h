#pragma once

#include <optional>
#include <string>
#include <vector>

namespace teso {

/// Icon of a message box.
enum class Icono { Ninguno, Critico, Pregunta, Exclamacion, Informacion };

/// Buttons of a question.
enum class Botones { Aceptar, AceptarCancelar, SiNo };

/// One row of the counts summary of the final tables (`RESUMENLC`).
struct FilaResumen {
    std::string tabla;
    std::string leidos;      ///< already formatted "##,###,##0"
    std::string capturados;  ///< already formatted "##,###,##0"
};

/// The counts summary form `RESUMENLC`: its title, four rows and its message.
struct ResumenTablas {
    std::string titulo;
    std::vector<FilaResumen> filas;
    std::string mensaje;
};

/// A report to show in the report viewer (`VISOR.VerArchivo`).
struct PedidoVisor {
    std::string archivo;     ///< file name without folder
    std::string carpeta;     ///< folder, ending in the separator
    int largoRegistro = 86;  ///< fixed record length of the file
    std::string titulo;
    bool conTemas = false;  ///< whether the topic list is offered
};

/// Every message box, question, input box and modal summary that the core shows. Texts and
/// titles are Windows-1252 and exactly the system's own. The Qt implementation shows them,
/// the command-line program prints them to standard error, the tests record them.
class Dialogos {
public:
    virtual ~Dialogos() = default;

    /// A modal message with one OK button.
    virtual void mensaje(const std::string& texto, const std::string& titulo, Icono icono) = 0;

    /// A modal question; true for OK or Yes.
    virtual bool preguntar(const std::string& texto, const std::string& titulo, Icono icono, Botones botones) = 0;

    /// An input box; nullopt when cancelled.
    virtual std::optional<std::string> pedirTexto(const std::string& texto, const std::string& titulo,
                                                  const std::string& inicial) = 0;

    /// The counts summary of the final tables, modal.
    virtual void resumenTablas(const ResumenTablas& resumen) = 0;

    /// Shows a fixed-record report in the report viewer, modal.
    virtual void verReporte(const PedidoVisor& pedido) = 0;

    /// Opens the declaration preview on a declaration report of `REPORTES_OK`.
    virtual void verDeclaracion(const std::string& nombreReporte) = 0;
};

/// The dialogs of work that has no one to ask (a step on a second thread): its questions are
/// answered "no" and its input boxes cancelled.
class DialogosSinPreguntas : public Dialogos {
public:
    bool preguntar(const std::string& /*texto*/, const std::string& /*titulo*/, Icono /*icono*/,
                   Botones /*botones*/) override {
        return false;
    }
    std::optional<std::string> pedirTexto(const std::string& /*texto*/, const std::string& /*titulo*/,
                                          const std::string& /*inicial*/) override {
        return std::nullopt;
    }
};

}  // namespace teso
