#pragma once

// Shared by the fuzz targets: the input as a file that the readers open by path, without
// touching the disk.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace teso::fuzz {

/// An anonymous in-memory file holding the input, closed when it goes.
class ArchivoEnMemoria {
public:
    ArchivoEnMemoria(const std::uint8_t* datos, std::size_t largo) {
        descriptor_ = ::memfd_create("fuzz", MFD_CLOEXEC);
        if (descriptor_ < 0) return;
        std::size_t escritos = 0;
        while (escritos < largo) {
            const ssize_t n = ::write(descriptor_, datos + escritos, largo - escritos);
            if (n <= 0) break;
            escritos += static_cast<std::size_t>(n);
        }
        ok_ = escritos == largo;
    }
    ~ArchivoEnMemoria() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    ArchivoEnMemoria(const ArchivoEnMemoria&) = delete;
    ArchivoEnMemoria& operator=(const ArchivoEnMemoria&) = delete;

    [[nodiscard]] bool Ok() const { return ok_; }
    [[nodiscard]] std::filesystem::path Ruta() const { return "/proc/self/fd/" + std::to_string(descriptor_); }

private:
    int descriptor_ = -1;
    bool ok_ = false;
};

}  // namespace teso::fuzz
