#pragma once

#include <string>
#include <vector>

namespace teso {

class Apertura;

/// The per-person section of the declaration: one line per post of every agent present in
/// both `AFILIADO` and `REVISTA`, in order of CUIL: CUIL, name, entry and leaving dates, the
/// two decrees of `CARGO` and the label of the regime.
class DecJurPersonas {
public:
    /// Keeps the data-folder table object and opens the source query on it.
    void BaseD(Apertura& base);
    /// The plain lines; none when the query did not open (the table layer showed why).
    /// `fallo` tells the caller that the section could not be built.
    std::vector<std::string> GrabarPersonas(bool& fallo);

private:
    Apertura* base_ = nullptr;
};

}  // namespace teso
