#pragma once

#include <string>
#include <string_view>

namespace teso {

/// The password of a sending archive, built from the four digits of the run code
/// (`NumeroVerificacion`) and never stored: for each digit in turn a letter from the
/// system's table of thirteen letters, chosen by the digit and its position, then a
/// decimal digit computed from the whole run code and the position; eight characters
/// alternating letter and digit. The archive's creation and "Adicionar  a ZIP" (which
/// reads the run code from characters 8 to 11 of the archive name) both call this.
/// Different run codes always give different passwords.
/// A run code that is not exactly four digits gives an empty text (no archive is made
/// or opened with an empty password).
std::string ClaveArchivo(std::string_view codigoCorrida);

}  // namespace teso
