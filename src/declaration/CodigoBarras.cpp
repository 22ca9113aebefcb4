#include "declaration/CodigoBarras.h"

#include "common/Formato.h"
#include "common/Numeros.h"

namespace teso {

std::string CodigoBarras(std::string_view texto) {
    std::string digitos;
    for (const char c : texto)
        if (c >= '0' && c <= '9') digitos += c;
    if (digitos.size() % 2 != 0) digitos.insert(0, 1, '0');

    std::string barras = "{";
    for (std::size_t i = 0; i < digitos.size(); i += 2) {
        const int valor = (digitos[i] - '0') * 10 + (digitos[i + 1] - '0');
        // Codes 33 to 122 and 161 to 170 of the font: the gap skips the characters
        // that the font leaves empty.
        const int codigo = valor < 90 ? valor + 33 : valor + 71;
        barras += static_cast<char>(static_cast<unsigned char>(codigo));
    }
    return barras + "} ";
}

std::string CodigoEmpBarras(std::string_view codigoEmpleador) {
    std::string resto;
    if (codigoEmpleador.size() > 1)
        for (const char c : codigoEmpleador.substr(1))
            if (c != '-') resto += c;
    const double numero = numeros::EsNumerico(resto) ? numeros::ComoNumero(resto) : 0.0;
    const char prefijo = !codigoEmpleador.empty() && codigoEmpleador.front() == 'M' ? '0' : '1';
    return prefijo + formato::Numero(numero, "00000");
}

}  // namespace teso
