#pragma once

#include <QWidget>

class QScrollBar;

namespace teso::app {

class Inicial;

/// `SCROLADOR`: the vertical scroll bar beside the main screen. Its value (0 to 5200 twips)
/// shifts the main screen's lower part up and shortens the screen by as much.
class Scrolador : public QWidget {
    Q_OBJECT
public:
    explicit Scrolador(QWidget* padre = nullptr);

    /// The screen the scroller works on; shows the scroller.
    void Formulario(Inicial* inicial);
    [[nodiscard]] QScrollBar* Barra() const { return scrol_; }

private:
    Inicial* inicial_ = nullptr;
    QScrollBar* scrol_;
};

}  // namespace teso::app
