#pragma once

#include <functional>
#include <string>

namespace teso {

class Apertura;

/// The per-person section of the declaration: one line per post of every agent present in
/// both `AFILIADO` and `REVISTA`, in order of CUIL: CUIL, name, entry and leaving dates, the
/// two decrees of `CARGO` and the label of the regime.
class DecJurPersonas {
public:
    /// Reads the section from the data-folder tables of `base` and hands each plain line to
    /// `escribir` as it is made, keeping none (an employer may have hundreds of thousands of
    /// posts). False when the query failed: the table layer has shown why, and the lines
    /// already handed over are not the whole section.
    static bool GrabarPersonas(Apertura& base, const std::function<void(const std::string&)>& escribir);
};

}  // namespace teso
