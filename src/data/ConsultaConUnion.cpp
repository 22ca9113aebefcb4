#include "data/ConsultaConUnion.h"

#include "common/Latido.h"
#include "data/OrdenPorBytes.h"
#include "data/UnionArchivos.h"
#include "data/ValorMotor.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

namespace teso {

namespace {

/// The column kind the engine reports for a field of each dBase type.
InfoCampo InfoDeCampo(const CampoDbf& campo) {
    switch (campo.tipo) {
        case 'N':
        case 'F': return {campo.nombre, kTipoNumero, 8};
        case 'D': return {campo.nombre, kTipoFecha, 8};
        default: return {campo.nombre, kTipoTexto, 255};
    }
}

/// The texts of the ordering field, one per record of the first table that has rows, with
/// where its rows are, in the engine's case-blind order (`CompararTextosMotor`).
class Ordenables {
public:
    struct Entrada {
        std::uint32_t registro = 0;
        bool nulo = false;
        std::uint32_t inicioTexto = 0;
        std::uint32_t finTexto = 0;
        std::uint32_t inicioPares = 0;
        std::uint32_t finPares = 0;
    };

    /// false when the text holds a NUL byte, past which the engine compares nothing, or when
    /// the texts or rows would not fit the entries' 32-bit places.
    bool Agregar(std::uint32_t registro, const ValorMotor& valor, const std::vector<std::uint32_t>& pares) {
        constexpr std::size_t kMaximo = std::numeric_limits<std::uint32_t>::max();
        if (textos_.size() + valor.texto.size() > kMaximo || pares_.size() + pares.size() > kMaximo) return false;
        Entrada entrada{registro,
                        valor.tipo == ValorMotor::Tipo::Nulo,
                        static_cast<std::uint32_t>(textos_.size()),
                        static_cast<std::uint32_t>(textos_.size()),
                        static_cast<std::uint32_t>(pares_.size()),
                        static_cast<std::uint32_t>(pares_.size() + pares.size())};
        if (!entrada.nulo) {
            if (valor.texto.find('\0') != std::string_view::npos) return false;
            textos_ += valor.texto;
            entrada.finTexto = static_cast<std::uint32_t>(textos_.size());
        }
        pares_.insert(pares_.end(), pares.begin(), pares.end());
        entradas_.push_back(entrada);
        return true;
    }

    /// Sorts the entries; false when two of them are equal.
    bool Ordenar(Latido& latido) {
        std::size_t largo = 0;
        for (const Entrada& entrada : entradas_)
            largo = std::max<std::size_t>(largo, entrada.finTexto - entrada.inicioTexto);
        if (largo < kMaximoLetras) {
            OrdenarPorLetras(largo, latido);
        } else {
            std::sort(entradas_.begin(), entradas_.end(),
                      ComparacionConLatido(latido,
                                           [this](const Entrada& a, const Entrada& b) { return Comparar(a, b) < 0; }));
        }
        return std::adjacent_find(entradas_.begin(), entradas_.end(),
                                  ComparacionConLatido(latido, [this](const Entrada& a, const Entrada& b) {
                                      return Comparar(a, b) == 0;
                                  })) == entradas_.end();
    }

    [[nodiscard]] const std::vector<Entrada>& Entradas() const { return entradas_; }
    [[nodiscard]] std::uint32_t Par(std::size_t i) const { return pares_[i]; }

private:
    /// Texts longer than this are sorted by comparison: their letters would take more walks of
    /// the entries than the comparisons cost.
    static constexpr std::size_t kMaximoLetras = 40;

    /// The order of `Comparar` by a radix sort of the texts' letters, folded as the engine folds
    /// them and followed by zeros up to the longest (no text holds a zero, so a text that
    /// begins another goes first, as the engine has it), with a null before every text.
    void OrdenarPorLetras(std::size_t largo, Latido& latido) {
        const auto byteDe = [this, largo](std::size_t d, std::uint32_t e) -> std::uint8_t {
            const Entrada& entrada = entradas_[e];
            if (d == largo) return entrada.nulo ? 0 : 1;
            const std::size_t letra = largo - 1 - d;
            if (letra >= entrada.finTexto - entrada.inicioTexto) return 0;
            return MinusculaMotor(textos_[entrada.inicioTexto + letra]);
        };
        std::vector<std::uint32_t> orden(entradas_.size());
        std::iota(orden.begin(), orden.end(), 0U);
        OrdenarPorBytes(orden, static_cast<std::uint32_t>(orden.size()), largo + 1, byteDe, latido);
        std::vector<Entrada> ordenadas;
        ordenadas.reserve(entradas_.size());
        for (const std::uint32_t e : orden) ordenadas.push_back(entradas_[e]);
        entradas_.swap(ordenadas);
    }

    [[nodiscard]] int Comparar(const Entrada& a, const Entrada& b) const {
        if (a.nulo || b.nulo) return a.nulo == b.nulo ? 0 : (a.nulo ? -1 : 1);
        const std::string_view textos(textos_);
        return CompararTextosMotor(textos.substr(a.inicioTexto, a.finTexto - a.inicioTexto),
                                   textos.substr(b.inicioTexto, b.finTexto - b.inicioTexto));
    }

    std::string textos_;
    std::vector<std::uint32_t> pares_;
    std::vector<Entrada> entradas_;
};

/// The stored bytes of some fields of a set of records of a table, read from the file in file
/// order: a walk in another order then finds them here instead of reading a block of the file
/// for each record.
class CamposLeidos {
public:
    CamposLeidos(const ArchivoDbf& archivo, std::vector<std::size_t> campos)
        : archivo_(archivo), campos_(std::move(campos)) {
        for (const std::size_t campo : campos_) {
            inicios_.push_back(ancho_);
            ancho_ += static_cast<std::size_t>(archivo.Campos()[campo].ancho);
        }
    }

    /// Bytes kept for each record.
    [[nodiscard]] std::size_t Ancho() const { return ancho_; }

    /// Reads the fields of `registros` (any order, repeats allowed), forgetting the ones read
    /// before; `lugares` gets where each of them, in their order, is kept.
    void Leer(const std::vector<std::uint32_t>& registros, std::vector<std::uint32_t>& lugares, Latido& latido) {
        // Record and place in the request, sorted: the file is read in its own order, and each
        // request learns where its record went without a search.
        std::vector<std::uint64_t> pedidos(registros.size());
        for (std::size_t i = 0; i < registros.size(); ++i)
            pedidos[i] = (std::uint64_t{registros[i]} << 32U) | static_cast<std::uint32_t>(i);
        std::sort(pedidos.begin(), pedidos.end(), ComparacionConLatido(latido, std::less<>()));
        registros_.clear();
        lugares.resize(registros.size());
        for (const std::uint64_t pedido : pedidos) {
            const auto registro = static_cast<std::uint32_t>(pedido >> 32U);
            if (registros_.empty() || registros_.back() != registro) registros_.push_back(registro);
            lugares[static_cast<std::uint32_t>(pedido)] = static_cast<std::uint32_t>(registros_.size() - 1);
        }
        bytes_.resize(registros_.size() * ancho_);
        archivo_.LeerEnOrden(registros_, [this, &latido](std::size_t i, std::string_view registro) {
            if ((i & 0xFFFU) == 0) latido.TalVez();
            for (std::size_t j = 0; j < campos_.size(); ++j) {
                const std::string_view crudo = archivo_.CampoEn(registro, campos_[j]);
                std::copy(crudo.begin(), crudo.end(),
                          bytes_.begin() + static_cast<std::ptrdiff_t>(i * ancho_ + inicios_[j]));
            }
        });
    }

    /// The stored bytes of the `j`-th field of the record kept at `lugar`.
    [[nodiscard]] std::string_view Crudo(std::size_t lugar, std::size_t j) const {
        return std::string_view(bytes_).substr(lugar * ancho_ + inicios_[j],
                                               static_cast<std::size_t>(archivo_.Campos()[campos_[j]].ancho));
    }

private:
    const ArchivoDbf& archivo_;
    std::vector<std::size_t> campos_;
    std::vector<std::size_t> inicios_;
    std::size_t ancho_ = 0;
    std::vector<std::uint32_t> registros_;
    std::string bytes_;
};

}  // namespace

std::optional<ResultadoMotor> ConsultaConUnion::Recorrer(const ConsultaConUnionSql& consulta, const Rutas& rutas,
                                                         Latido& latido,
                                                         const std::function<bool(const FilaConsulta&)>& alLeer,
                                                         std::vector<InfoCampo>& campos, std::size_t bytesPorTanda) {
    auto tablas = UnionArchivos::Abrir(consulta, rutas.principal, rutas.secundaria, latido);
    if (!tablas) return std::nullopt;
    const ArchivoDbf& principal = tablas->Principal();
    const ArchivoDbf& secundaria = tablas->Secundaria();
    const int orden = UnionArchivos::CampoDeClase(principal, consulta.orden, 'C');
    if (orden < 0) return std::nullopt;
    struct Columna {
        bool deSecundaria;
        std::size_t campo;
    };
    std::vector<Columna> columnas;
    std::vector<InfoCampo> info;
    for (const auto& columna : consulta.columnas) {
        const ArchivoDbf& archivo = columna.deSecundaria ? secundaria : principal;
        const int campo = archivo.IndiceCampo(columna.campo);
        if (campo < 0) return std::nullopt;
        columnas.push_back({columna.deSecundaria, static_cast<std::size_t>(campo)});
        info.push_back(InfoDeCampo(archivo.Campos()[static_cast<std::size_t>(campo)]));
    }

    Ordenables ordenables;
    ValorMotor valor;
    for (std::uint32_t r = 0; r < principal.CantidadRegistros(); ++r) {
        if ((r & 0x3FFU) == 0) latido.TalVez();
        if (principal.Borrado(r)) continue;
        const std::vector<std::uint32_t>& pares = tablas->Pares(r);
        if (pares.empty()) continue;
        valor.Leer(principal, r, static_cast<std::size_t>(orden));
        if (!ordenables.Agregar(r, valor, pares)) return std::nullopt;
    }
    if (!ordenables.Ordenar(latido)) return std::nullopt;

    // The rows go out in the order of the texts, which is no order of the files: the fields
    // they show are read first, in file order, for as many rows at a time as fit in a few
    // megabytes.
    campos = info;
    std::vector<std::size_t> camposPrincipal;
    std::vector<std::size_t> camposSecundaria;
    std::vector<std::size_t> lugar;  // of each column's field in its table's list
    for (const auto& columna : columnas) {
        auto& lista = columna.deSecundaria ? camposSecundaria : camposPrincipal;
        lugar.push_back(lista.size());
        lista.push_back(columna.campo);
    }
    CamposLeidos leidosPrincipal(principal, camposPrincipal);
    CamposLeidos leidosSecundaria(secundaria, camposSecundaria);
    const auto& entradas = ordenables.Entradas();
    std::vector<Valor> valores(columnas.size());
    std::vector<std::uint32_t> registrosPrincipal;
    std::vector<std::uint32_t> registrosSecundaria;
    std::vector<std::uint32_t> lugaresPrincipal;
    std::vector<std::uint32_t> lugaresSecundaria;
    std::size_t filas = 0;
    for (std::size_t desde = 0; desde < entradas.size();) {
        std::size_t hasta = desde;
        std::size_t bytes = 0;
        registrosPrincipal.clear();
        registrosSecundaria.clear();
        while (hasta < entradas.size() && (hasta == desde || bytes < bytesPorTanda)) {
            const auto& entrada = entradas[hasta++];
            registrosPrincipal.push_back(entrada.registro);
            for (std::size_t p = entrada.inicioPares; p < entrada.finPares; ++p)
                registrosSecundaria.push_back(ordenables.Par(p));
            bytes += leidosPrincipal.Ancho() + (entrada.finPares - entrada.inicioPares) * leidosSecundaria.Ancho();
        }
        leidosPrincipal.Leer(registrosPrincipal, lugaresPrincipal, latido);
        leidosSecundaria.Leer(registrosSecundaria, lugaresSecundaria, latido);
        // The requests were made in the order of the rows: the k-th row of this batch is at
        // the k-th place of each list.
        std::size_t pedidoPrincipal = 0;
        std::size_t pedidoSecundaria = 0;
        for (; desde < hasta; ++desde) {
            const auto& entrada = entradas[desde];
            const std::size_t lugarPrincipal = lugaresPrincipal[pedidoPrincipal++];
            for (std::size_t p = entrada.inicioPares; p < entrada.finPares; ++p) {
                // What the caller does with a row can take tens of microseconds.
                if ((++filas & 0x3FFU) == 0) latido.TalVez();
                const std::size_t lugarSecundaria = lugaresSecundaria[pedidoSecundaria++];
                for (std::size_t c = 0; c < columnas.size(); ++c) {
                    const bool deSecundaria = columnas[c].deSecundaria;
                    const std::size_t campo = columnas[c].campo;
                    const std::string_view crudo = deSecundaria ? leidosSecundaria.Crudo(lugarSecundaria, lugar[c])
                                                                : leidosPrincipal.Crudo(lugarPrincipal, lugar[c]);
                    valor.Decodificar(deSecundaria ? secundaria : principal, crudo, campo);
                    valores[c] = valor.ParaConsulta(campos[c].tipo == kTipoFecha);
                }
                if (!alLeer(FilaConsulta(campos, valores))) return ResultadoMotor{};
            }
        }
    }
    return ResultadoMotor{};
}

}  // namespace teso
