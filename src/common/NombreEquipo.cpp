#include "common/NombreEquipo.h"

#include <unistd.h>

#include <array>
#include <cstring>

namespace teso {

namespace {
constexpr std::size_t kLargoMaximo = 20;
}

std::string NombreEquipo() {
    // The full name is read first so a long one is cut cleanly rather than left without its
    // terminator; the screens reserve room for twenty characters.
    std::array<char, 256> buffer{};
    if (gethostname(buffer.data(), buffer.size() - 1) != 0) return {};
    const std::size_t largo = ::strnlen(buffer.data(), buffer.size());
    return std::string(buffer.data(), largo < kLargoMaximo ? largo : kLargoMaximo);
}

}  // namespace teso
