#pragma once

#include "common/CarpetaPrograma.h"

#include <QDialog>

namespace teso::app {

/// `INFO`: the workstation's name, the program folder and the folder of the archives to send
/// by the web.
class Info : public QDialog {
    Q_OBJECT
public:
    explicit Info(const CarpetaPrograma& programa, QWidget* padre = nullptr);
};

}  // namespace teso::app
