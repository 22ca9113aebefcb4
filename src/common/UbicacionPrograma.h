#pragma once

#include "common/CarpetaPrograma.h"

#include <filesystem>
#include <optional>
#include <string>

namespace teso {

/// What a front end knows about where the program folder can be.
struct OrigenPrograma {
    std::filesystem::path opcion;        ///< `--programa DIR`; empty when not given
    std::filesystem::path ejecutable;    ///< the folder of the running executable
    std::filesystem::path datosUsuario;  ///< the user's data folder (XDG); empty when unknown
};

/// Finds the program folder. The folder given on the command line wins; otherwise the
/// executable's folder when it holds the model tables (a build folder is a working program
/// folder); otherwise, for an installed program, the user's own folder `teso` under the XDG
/// data folder, prepared from the shared data folder beside the executable (`../share/teso`);
/// otherwise the executable's folder, whose start-up check then names the missing files.
class UbicacionPrograma {
public:
    /// The user's XDG data folder: `XDG_DATA_HOME` when it is an absolute path, otherwise
    /// `HOME/.local/share`; empty without a home. Null pointers stand for unset variables.
    static std::filesystem::path DatosUsuario(const char* xdgDataHome, const char* home);

    /// The shared data folder of an installation whose executables are in `ejecutable`.
    static std::filesystem::path Compartida(const std::filesystem::path& ejecutable);

    /// The program folder for `origen`. The user's folder is prepared on every start: the
    /// model tables and the manual that are missing there, or differ from the shared ones, are
    /// copied, and the working folders are created. Empty with `error` (naming the folder
    /// and why) when the user's folder cannot be prepared.
    static std::optional<CarpetaPrograma> Ubicar(const OrigenPrograma& origen, std::string& error);

private:
    static bool TieneTablasModelo(const std::filesystem::path& carpeta);
    static bool Preparar(const std::filesystem::path& compartida, const CarpetaPrograma& usuario, std::string& error);
};

}  // namespace teso
