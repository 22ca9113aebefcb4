#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace teso::app {

/// `ACERCA_DE`: the About screen. At start-up (mode 0) it closes by itself after three
/// seconds or at a key; from the menu (mode 1) it waits for a key or a click on its bottom
/// label.
class AcercaDe : public QDialog {
    Q_OBJECT
public:
    explicit AcercaDe(QWidget* padre = nullptr);

    /// Prepares the screen for `modo` (0 start-up, 1 menu) without showing it.
    void Preparar(int modo);
    /// `Ac_de`: prepares and shows the screen modally.
    void Ac_de(int modo);
    [[nodiscard]] QTimer* Reloj() const { return timer1_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLabel* label14_;
    QLabel* label6_;
    QTimer* timer1_;
};

}  // namespace teso::app
