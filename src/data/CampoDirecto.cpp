#include "data/CampoDirecto.h"

#include "common/Fecha.h"
#include "data/ArchivoDbf.h"

namespace teso {

namespace {

bool EsCifra(char c) { return c >= '0' && c <= '9'; }

/// Figures a double gives back exactly from the nearest binary value.
constexpr std::size_t kCifrasExactas = 15;

}  // namespace

CampoDirecto::CampoDirecto(const CampoDbf& origen, int codePage, const CampoDbf& destino)
    : ancho_(static_cast<std::size_t>(destino.ancho)),
      // The writer's rule: decimals that would fill the whole field are none.
      decimales_(static_cast<std::size_t>(destino.decimales < destino.ancho ? destino.decimales : 0)) {
    const bool numeros = (origen.tipo == 'N' || origen.tipo == 'F') && (destino.tipo == 'N' || destino.tipo == 'F');
    if (origen.tipo == 'C' && destino.tipo == 'C' && codePage == 1252)
        forma_ = Forma::Texto;
    else if (origen.tipo == 'D' && destino.tipo == 'D' && origen.ancho == 8 && destino.ancho == 8)
        forma_ = Forma::Fecha;
    else if (numeros && destino.decimales >= 0)
        forma_ = Forma::Numero;
}

bool CampoDirecto::Agregar(std::string_view crudo, std::string& salida) const {
    switch (forma_) {
        case Forma::Texto: {
            // Read without its trailing blanks (a blank text is null), written padded with
            // blanks to the destination's width: the same bytes, in a field as wide, unless a NUL
            // among them is a blank to write as a space.
            if (crudo.size() == ancho_ && crudo.find('\0') == std::string_view::npos) {
                salida.append(crudo);
                return true;
            }
            const std::string_view texto = ArchivoDbf::TextoCrudo(crudo);
            if (texto.size() > ancho_) return false;
            salida.append(texto).append(ancho_ - texto.size(), ' ');
            return true;
        }
        case Forma::Fecha:
            // A date that reads is written with the same eight figures; one that does not is null.
            if (Fecha::DesdeDbf(crudo))
                salida.append(crudo);
            else
                salida.append(ancho_, ' ');
            return true;
        case Forma::Numero: return AgregarNumero(crudo, salida);
        case Forma::Ninguna: break;
    }
    return false;
}

bool CampoDirecto::AgregarNumero(std::string_view crudo, std::string& salida) const {
    const std::string_view texto = ArchivoDbf::SinBlancos(crudo);
    if (texto.empty()) {
        salida.append(ancho_, ' ');  // null
        return true;
    }
    // The form the writer gives a number: an optional minus, the whole part without leading
    // zeros ("0" alone when it is zero), and exactly the destination's decimals. A number in
    // that form with at most fifteen figures reads as the double nearest to it, which the
    // writer rounds back to the same figures.
    std::size_t i = texto.front() == '-' ? 1 : 0;
    const std::size_t comienzoEntero = i;
    while (i < texto.size() && EsCifra(texto[i])) ++i;
    const std::size_t cifrasEnteras = i - comienzoEntero;
    if (cifrasEnteras == 0 || (cifrasEnteras > 1 && texto[comienzoEntero] == '0')) return false;
    if (decimales_ > 0) {
        if (i >= texto.size() || texto[i] != '.') return false;
        ++i;
        const std::size_t comienzoDecimales = i;
        while (i < texto.size() && EsCifra(texto[i])) ++i;
        if (i - comienzoDecimales != decimales_) return false;
    }
    if (i != texto.size() || cifrasEnteras + decimales_ > kCifrasExactas || texto.size() > ancho_) return false;
    salida.append(ancho_ - texto.size(), ' ').append(texto);
    return true;
}

}  // namespace teso
