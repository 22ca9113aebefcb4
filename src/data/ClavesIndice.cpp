#include "data/ClavesIndice.h"

#include "common/Texto.h"
#include "data/OrdenPorBytes.h"

#include <algorithm>
#include <string_view>

namespace teso {

namespace {

int Signo(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

/// A date as 64 bits that order as the dates do.
std::uint64_t CodigoFecha(const Fecha& fecha) {
    const auto sesgado = [](int valor) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(valor) ^ 0x80000000U);
    };
    return (sesgado(fecha.anio) << 32U) | ((sesgado(fecha.mes) & 0xFFFFU) << 16U) | (sesgado(fecha.dia) & 0xFFFFU);
}

/// A key whose bytes would take more walks of the records than this is sorted by comparison.
constexpr std::size_t kMaximoDigitos = 40;

}  // namespace

int CompararTextos(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(texto::Mayuscula(a[i]));
        const auto cb = static_cast<unsigned char>(texto::Mayuscula(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompararValores(const Valor& a, const Valor& b) {
    if (a.EsNulo() || b.EsNulo()) return a.EsNulo() == b.EsNulo() ? 0 : (a.EsNulo() ? -1 : 1);
    if (a.EsNumero() && b.EsNumero()) return Signo(a.Numero() - b.Numero());
    if (a.EsFecha() && b.EsFecha()) {
        const Fecha fa = a.FechaValor();
        const Fecha fb = b.FechaValor();
        return fa < fb ? -1 : (fb < fa ? 1 : 0);
    }
    if (a.EsTexto() && b.EsTexto()) return CompararTextos(a.Texto(), b.Texto());
    return CompararTextos(a.ComoTexto(), b.ComoTexto());
}

ClavesIndice::ClavesIndice(const ArchivoDbf& archivo, const std::vector<int>& campos,
                           const std::vector<std::uint32_t>& registros, Latido& latido)
    : cantidad_(archivo.CantidadRegistros()) {
    const std::size_t n = cantidad_;
    // How each field is read: number and text fields (of a code page 1252 table) straight from
    // their stored bytes, as `Leer` reads them; the rest through `Leer`.
    enum class Lectura : std::uint8_t { Numero, Texto, Valor };
    std::vector<Lectura> lecturas;
    for (const int campo : campos) {
        Columna& columna = columnas_.emplace_back();
        Lectura lectura = Lectura::Valor;
        switch (archivo.Campos()[static_cast<std::size_t>(campo)].tipo) {
            case 'N':
            case 'F': lectura = Lectura::Numero; [[fallthrough]];
            case 'L': columna.clase = Columna::Clase::Numero; break;
            case 'D': columna.clase = Columna::Clase::Fecha; break;
            case 'M': columna.clase = Columna::Clase::Nula; break;
            default:
                columna.clase = Columna::Clase::Texto;
                if (archivo.CodePage() == 1252) lectura = Lectura::Texto;
                break;
        }
        lecturas.push_back(lectura);
        AsignarConLatido(columna.presentes, n, std::uint8_t{0}, latido);
        if (columna.clase == Columna::Clase::Numero) AsignarConLatido(columna.numeros, n, 0.0, latido);
        if (columna.clase == Columna::Clase::Fecha) AsignarConLatido(columna.fechas, n, Fecha{}, latido);
        if (columna.clase == Columna::Clase::Texto) {
            AsignarConLatido(columna.inicios, n + 1, std::size_t{0}, latido);
            // Room for every text at its field's width, taken now and filled page by page as
            // the walk below goes: a buffer that grew would copy all it holds into fresh memory
            // at once (a tenth of a second without a heartbeat at a million agents, with both
            // copies alive).
            columna.textos.reserve(registros.size() *
                                   static_cast<std::size_t>(archivo.Campos()[static_cast<std::size_t>(campo)].ancho));
        }
    }
    // One walk of the file for all the key fields. Texts are stored in record order, so that
    // each record's text ends where the next one's starts; records not asked for (marked ones)
    // keep an empty text.
    std::vector<std::uint8_t> pedido;
    AsignarConLatido(pedido, n, std::uint8_t{0}, latido);
    for (const std::uint32_t r : registros) pedido[r] = 1;
    for (std::uint32_t r = 0; r < cantidad_; ++r) {
        if ((r & 0x3FFFU) == 0) latido.TalVez();
        for (std::size_t j = 0; j < columnas_.size(); ++j) {
            Columna& columna = columnas_[j];
            if (columna.clase == Columna::Clase::Texto) columna.inicios[r] = columna.textos.size();
            if (pedido[r] == 0) continue;
            const auto campo = static_cast<std::size_t>(campos[j]);
            if (lecturas[j] == Lectura::Numero) {
                if (double numero = 0; ArchivoDbf::LeerNumero(archivo.Crudo(r, campo), numero)) {
                    columna.presentes[r] = 1;
                    columna.numeros[r] = numero;
                }
                continue;
            }
            if (lecturas[j] == Lectura::Texto) {
                const std::string_view texto = ArchivoDbf::TextoCrudo(archivo.Crudo(r, campo));
                if (!texto.empty()) {
                    columna.presentes[r] = 1;
                    columna.textos += texto;
                }
                continue;
            }
            const Valor valor = archivo.Leer(r, campo);
            if (valor.EsNulo()) continue;
            columna.presentes[r] = 1;
            switch (columna.clase) {
                case Columna::Clase::Numero: columna.numeros[r] = valor.Numero(); break;
                case Columna::Clase::Fecha: columna.fechas[r] = valor.FechaValor(); break;
                case Columna::Clase::Texto: columna.textos += valor.Texto(); break;
                case Columna::Clase::Nula: break;
            }
        }
    }
    for (Columna& columna : columnas_)
        if (columna.clase == Columna::Clase::Texto) columna.inicios[n] = columna.textos.size();
}

int ClavesIndice::Comparar(const Columna& columna, std::uint32_t a, std::uint32_t b) {
    const bool hayA = columna.presentes[a] != 0;
    const bool hayB = columna.presentes[b] != 0;
    if (!hayA || !hayB) return hayA == hayB ? 0 : (hayA ? 1 : -1);
    switch (columna.clase) {
        case Columna::Clase::Numero: return Signo(columna.numeros[a] - columna.numeros[b]);
        case Columna::Clase::Fecha: {
            const Fecha& fa = columna.fechas[a];
            const Fecha& fb = columna.fechas[b];
            return fa < fb ? -1 : (fb < fa ? 1 : 0);
        }
        case Columna::Clase::Texto: {
            const std::string_view todos(columna.textos);
            return CompararTextos(todos.substr(columna.inicios[a], columna.inicios[a + 1] - columna.inicios[a]),
                                  todos.substr(columna.inicios[b], columna.inicios[b + 1] - columna.inicios[b]));
        }
        case Columna::Clase::Nula: return 0;
    }
    return 0;
}

int ClavesIndice::Comparar(std::uint32_t a, std::uint32_t b) const {
    for (const Columna& columna : columnas_)
        if (const int c = Comparar(columna, a, b); c != 0) return c;
    return 0;
}

std::vector<ClavesIndice::Digito> ClavesIndice::Digitos(Latido& latido) const {
    // From the least significant: the last field's bytes first; within a field, its value's
    // bytes and then whether it is there at all (a null orders first).
    std::vector<Digito> digitos;
    for (std::size_t j = columnas_.size(); j-- > 0;) {
        const Columna& columna = columnas_[j];
        switch (columna.clase) {
            case Columna::Clase::Numero:
            case Columna::Clase::Fecha: {
                // One walk finds the bytes of the codes where some record differs from the first.
                std::uint64_t distintos = 0;
                const std::uint64_t primero = cantidad_ > 0 ? CodigoDe(columna, 0) : 0;
                for (std::uint32_t r = 0; r < cantidad_; ++r) {
                    if ((r & 0xFFFFU) == 0) latido.TalVez();
                    distintos |= CodigoDe(columna, r) ^ primero;
                }
                for (std::uint32_t b = 0; b < 8; ++b)
                    if (((distintos >> (8U * b)) & 0xFFU) != 0) digitos.push_back({&columna, Digito::Parte::Codigo, b});
                break;
            }
            case Columna::Clase::Texto: {
                // Letters compared in upper case, then the shorter text first: the length is
                // the least significant part, and a text ends in zeros up to the longest.
                std::size_t largo = 0;
                std::size_t largosDistintos = 0;
                const std::size_t primero = cantidad_ > 0 ? columna.inicios[1] - columna.inicios[0] : 0;
                for (std::uint32_t r = 0; r < cantidad_; ++r) {
                    const std::size_t este = columna.inicios[r + 1] - columna.inicios[r];
                    largo = std::max(largo, este);
                    largosDistintos |= este ^ primero;
                }
                for (std::uint32_t b = 0; (largosDistintos >> (8U * b)) != 0; ++b)
                    if (((largosDistintos >> (8U * b)) & 0xFFU) != 0)
                        digitos.push_back({&columna, Digito::Parte::Largo, b});
                // Letters every record shares are left to the sort's own check of each walk:
                // finding them here would cost as much as that check.
                for (auto i = static_cast<std::uint32_t>(largo); i-- > 0;)
                    digitos.push_back({&columna, Digito::Parte::Letra, i});
                break;
            }
            case Columna::Clase::Nula: continue;
        }
        const bool presenciasDistintas =
            std::any_of(columna.presentes.begin(), columna.presentes.begin() + cantidad_,
                        [&columna](std::uint8_t presente) { return presente != columna.presentes.front(); });
        if (presenciasDistintas) digitos.push_back({&columna, Digito::Parte::Presencia, 0});
    }
    return digitos;
}

std::uint64_t ClavesIndice::CodigoDe(const Columna& columna, std::uint32_t registro) {
    return columna.clase == Columna::Clase::Numero ? CodigoOrdenNumero(columna.numeros[registro])
                                                   : CodigoFecha(columna.fechas[registro]);
}

std::uint8_t ClavesIndice::ByteDe(const Digito& digito, std::uint32_t registro) {
    const Columna& columna = *digito.columna;
    switch (digito.parte) {
        case Digito::Parte::Presencia: return columna.presentes[registro];
        case Digito::Parte::Codigo:
            return static_cast<std::uint8_t>(CodigoDe(columna, registro) >> (8U * digito.posicion));
        case Digito::Parte::Largo: {
            const std::size_t largo = columna.inicios[registro + 1] - columna.inicios[registro];
            return static_cast<std::uint8_t>(largo >> (8U * digito.posicion));
        }
        case Digito::Parte::Letra: {
            const std::size_t inicio = columna.inicios[registro];
            if (digito.posicion >= columna.inicios[registro + 1] - inicio) return 0;
            return static_cast<std::uint8_t>(texto::Mayuscula(columna.textos[inicio + digito.posicion]));
        }
    }
    return 0;
}

void ClavesIndice::Ordenar(std::vector<std::uint32_t>& registros, Latido& latido) const {
    const std::vector<Digito> digitos = Digitos(latido);
    if (digitos.size() > kMaximoDigitos) {
        std::stable_sort(
            registros.begin(), registros.end(),
            ComparacionConLatido(latido, [this](std::uint32_t a, std::uint32_t b) { return Comparar(a, b) < 0; }));
        return;
    }
    OrdenarPorBytes(
        registros, cantidad_, digitos.size(),
        [&digitos](std::size_t d, std::uint32_t registro) { return ByteDe(digitos[d], registro); }, latido);
}

Valor ClavesIndice::ValorDe(std::uint32_t registro, std::size_t j) const {
    const Columna& columna = columnas_[j];
    if (columna.presentes[registro] == 0) return {};
    switch (columna.clase) {
        case Columna::Clase::Numero: return Valor(columna.numeros[registro]);
        case Columna::Clase::Fecha: return Valor(columna.fechas[registro]);
        case Columna::Clase::Texto:
            return Valor(columna.textos.substr(columna.inicios[registro],
                                               columna.inicios[registro + 1] - columna.inicios[registro]));
        case Columna::Clase::Nula: return {};
    }
    return {};
}

int ClavesIndice::CompararCon(std::uint32_t registro, std::size_t j, const Valor& clave) const {
    const Columna& columna = columnas_[j];
    const bool hay = columna.presentes[registro] != 0 && columna.clase != Columna::Clase::Nula;
    if (!hay || clave.EsNulo()) return hay == !clave.EsNulo() ? 0 : (hay ? 1 : -1);
    // A key of the column's own kind is compared where it is kept, without making a value.
    switch (columna.clase) {
        case Columna::Clase::Numero:
            if (clave.EsNumero()) return Signo(columna.numeros[registro] - clave.Numero());
            break;
        case Columna::Clase::Fecha:
            if (clave.EsFecha()) {
                const Fecha& f = columna.fechas[registro];
                const Fecha buscada = clave.FechaValor();
                return f < buscada ? -1 : (buscada < f ? 1 : 0);
            }
            break;
        case Columna::Clase::Texto:
            if (clave.EsTexto()) {
                const std::string_view todos(columna.textos);
                return CompararTextos(
                    todos.substr(columna.inicios[registro], columna.inicios[registro + 1] - columna.inicios[registro]),
                    clave.Texto());
            }
            break;
        case Columna::Clase::Nula: break;
    }
    return CompararValores(ValorDe(registro, j), clave);
}

}  // namespace teso
