#pragma once

#include <string>

namespace teso {

/// One concept of a heading of the concept detail: its code, the description of its first
/// row, the persons that have it and the sum of its amounts.
struct RegDecJurDetalle {
    std::string DatoIndice = " ";
    std::string Descrip = " ";
    long CANTIDAD = 0;
    double IMPORTE = 0;
};

}  // namespace teso
