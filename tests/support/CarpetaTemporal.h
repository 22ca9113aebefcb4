#pragma once

#include <filesystem>
#include <string>

namespace teso::prueba {

/// A fresh temporary folder, removed with everything in it when the object goes.
class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    [[nodiscard]] const std::filesystem::path& Ruta() const { return ruta_; }
    /// The folder's path as text, without trailing separator.
    [[nodiscard]] std::string Texto() const { return ruta_.string(); }
    /// A sub-folder, created when missing.
    [[nodiscard]] std::filesystem::path Sub(const std::string& nombre) const;

private:
    std::filesystem::path ruta_;
};

/// The bytes of a file (empty when it cannot be read).
std::string LeerArchivo(const std::filesystem::path& ruta);
/// Writes bytes to a file, replacing it.
void EscribirArchivo(const std::filesystem::path& ruta, const std::string& bytes);

}  // namespace teso::prueba
