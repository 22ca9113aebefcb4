#pragma once

#include <filesystem>
#include <string>

namespace teso::prueba {

/// Makes a self-signed certificate for 127.0.0.1 (and "localhost") with openssl, valid for
/// a day, and its key. False, with openssl's words in `error`, when it cannot.
bool CrearCertificado(const std::filesystem::path& certificado, const std::filesystem::path& clave, std::string& error);

}  // namespace teso::prueba
