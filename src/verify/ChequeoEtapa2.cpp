#include "verify/ChequeoEtapa2.h"

#include "common/Formato.h"
#include "common/Texto.h"

namespace teso {

std::string ChequeoEtapa2::MjePantalla() const { return std::string(presentacion_.mensaje); }

void ChequeoEtapa2::SubTitulo(ReporteErrores& libre) const {
    libre.Blanco();
    libre.Linea(T(presentacion_.titulo), Estilo::Cursiva);
    libre.Linea(std::string(static_cast<std::size_t>(presentacion_.largoRegla), '~'), presentacion_.estiloRegla);
    if (!presentacion_.encabezado.utf8.empty()) libre.Linea(T(presentacion_.encabezado));
}

bool ChequeoEtapa2::Resumen(ReporteErrores& libre) {
    libre.FinRegistros();
    libre.Blanco();
    if (errores_ > 0)
        libre.Linea("Se han detectado " + formato::NumeroTexto(errores_) + " errores.", Estilo::Cursiva);
    else
        libre.Linea("    -No se han hallado inconsistencias-", Estilo::Cursiva);
    return errores_ == 0 && !fallaPreparacion_;
}

void ChequeoEtapa2::Informar(ReporteErrores& libre, const std::string& linea) {
    libre.LineaRegistro(linea);
    ++errores_;
}

std::string ChequeoEtapa2::Simple(const Valor& valor) { return valor.ComoTexto(); }

std::string ChequeoEtapa2::Derecha(const std::string& texto, int ancho) {
    return formato::TextoConMascara(texto, std::string(static_cast<std::size_t>(ancho), '@'));
}

std::string ChequeoEtapa2::Columna(const Valor& valor, std::string_view mascara, int ancho) {
    return Derecha(formato::Numero(valor.Numero(), mascara), ancho);
}

}  // namespace teso
