#include "data/Agrupacion.h"

#include "common/Latido.h"
#include "common/Numeros.h"
#include "data/AltasDirectas.h"
#include "data/ArchivoDbf.h"
#include "data/EscritorDbf.h"
#include "data/OrdenPorBytes.h"
#include "data/ValorMotor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace teso {

namespace {

bool EsNumerico(char tipo) { return tipo == 'N' || tipo == 'F'; }

/// The distinct keys of a grouping with the number of records of each. A key is a row of
/// numbers; a null is kept as a NaN (no field reads as one), so that two keys are equal
/// exactly when their bits are.
class Grupos {
public:
    Grupos(std::size_t ancho, Latido& latido) : ancho_(ancho), latido_(latido) { Redimensionar(1024); }

    /// The digest of `clave`, with its slot of the table asked of memory: a batch of records
    /// has its slots on the way while the records before it are counted.
    std::uint64_t Anticipar(const double* clave) const {
        const std::uint64_t resumen = Resumen(clave);
        __builtin_prefetch(&ranuras_[resumen & (ranuras_.size() - 1)]);
        return resumen;
    }

    /// Counts one more record of `clave`, whose digest is `resumen`: the number of its group;
    /// `kDemasiados` when it would be a group beyond the last one the table can tell.
    std::uint32_t Contar(const double* clave, std::uint64_t resumen) {
        // The records of one agent usually come together: the key of the record before is
        // asked again without the table.
        if (ultimo_ != kVacia && Igual(Clave(ultimo_), clave)) {
            ++cuentas_[ultimo_];
            return ultimo_;
        }
        ultimo_ = Buscar(clave, resumen);
        return ultimo_;
    }

    /// Asks memory for the key and count of `grupo`, to be read a little later.
    void AnticiparGrupo(std::uint32_t grupo) const {
        __builtin_prefetch(Clave(grupo));
        __builtin_prefetch(&cuentas_[grupo]);
    }

    [[nodiscard]] std::size_t Cantidad() const { return cuentas_.size(); }
    [[nodiscard]] const double* Clave(std::uint32_t grupo) const { return claves_.data() + grupo * ancho_; }
    [[nodiscard]] std::uint64_t Cuenta(std::uint32_t grupo) const { return cuentas_[grupo]; }

    /// The groups in ascending order of their keys, nulls first (no two groups have one key).
    /// The keys are turned into their order codes for the sort, in place, and back after it:
    /// a null's code is 0, below every number's, and no key is a zero with a sign, the one
    /// number whose code does not give it back.
    [[nodiscard]] std::vector<std::uint32_t> EnOrden(Latido& latido) {
        const auto aCodigos = [this](bool ida) {
            for (double& valor : claves_) {
                if (ida)
                    valor = std::bit_cast<double>(std::isnan(valor) ? 0 : CodigoOrdenNumero(valor));
                else if (const auto codigo = std::bit_cast<std::uint64_t>(valor); codigo == 0)
                    valor = std::numeric_limits<double>::quiet_NaN();
                else
                    valor = NumeroDeCodigoOrden(codigo);
            }
        };
        std::vector<std::uint32_t> orden(cuentas_.size());
        std::iota(orden.begin(), orden.end(), 0U);
        aCodigos(true);
        // Byte d of a key: byte d % 8 of the code of its field ancho_ - 1 - d / 8 (the last
        // field is the least significant).
        const auto byteDe = [this](std::size_t d, std::uint32_t grupo) {
            const auto codigo = std::bit_cast<std::uint64_t>(Clave(grupo)[ancho_ - 1 - d / 8]);
            return static_cast<std::uint8_t>(codigo >> (8U * (d % 8)));
        };
        OrdenarPorBytes(orden, static_cast<std::uint32_t>(orden.size()), ancho_ * 8, byteDe, latido);
        aCodigos(false);
        return orden;
    }

    static constexpr std::uint32_t kDemasiados = std::numeric_limits<std::uint32_t>::max();

private:
    // A slot holds a group's number in its low 24 bits and the top 8 bits of its key's digest
    // above them: a slot of another key is passed by without reading that key from memory,
    // but for one in 256.
    static constexpr std::uint32_t kVacia = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::uint32_t kGrupos = 0x00FFFFFFU;  ///< the bits of the number; all set: empty
    static constexpr std::uint32_t Marca(std::uint64_t resumen) {
        return static_cast<std::uint32_t>(resumen >> 56U) << 24U;
    }

    /// The group of `clave` in the table, counted, or a new group of one record.
    std::uint32_t Buscar(const double* clave, std::uint64_t resumen) {
        const std::uint32_t marca = Marca(resumen);
        std::size_t ranura = resumen & (ranuras_.size() - 1);
        for (; ranuras_[ranura] != kVacia; ranura = (ranura + 1) & (ranuras_.size() - 1)) {
            if ((ranuras_[ranura] & ~kGrupos) != marca) continue;
            const std::uint32_t grupo = ranuras_[ranura] & kGrupos;
            if (Igual(Clave(grupo), clave)) {
                ++cuentas_[grupo];
                return grupo;
            }
        }
        const auto grupo = static_cast<std::uint32_t>(cuentas_.size());
        if (grupo >= kGrupos) return kDemasiados;
        ranuras_[ranura] = marca | grupo;
        claves_.insert(claves_.end(), clave, clave + ancho_);
        cuentas_.push_back(1);
        if (cuentas_.size() * 2 > ranuras_.size()) Redimensionar(ranuras_.size() * 2);
        return grupo;
    }

    [[nodiscard]] std::uint64_t Resumen(const double* clave) const {
        std::uint64_t resumen = 0x9E3779B97F4A7C15ULL;
        for (std::size_t k = 0; k < ancho_; ++k) {
            resumen ^= std::bit_cast<std::uint64_t>(clave[k]) + 0x9E3779B97F4A7C15ULL + (resumen << 6) + (resumen >> 2);
            resumen *= 0xBF58476D1CE4E5B9ULL;
            resumen ^= resumen >> 31;
        }
        return resumen;
    }

    [[nodiscard]] bool Igual(const double* a, const double* b) const {
        for (std::size_t k = 0; k < ancho_; ++k)
            if (std::bit_cast<std::uint64_t>(a[k]) != std::bit_cast<std::uint64_t>(b[k])) return false;
        return true;
    }

    void Redimensionar(std::size_t tamano) {
        ranuras_.assign(tamano, kVacia);
        // A batch of groups at a time, their slots asked of memory before they are filled.
        constexpr std::uint32_t kLote = 64;
        std::array<std::uint64_t, kLote> resumenes{};
        const auto cantidad = static_cast<std::uint32_t>(cuentas_.size());
        for (std::uint32_t desde = 0; desde < cantidad; desde += kLote) {
            if ((desde & 0xFFFFU) == 0) latido_.TalVez();
            const std::uint32_t hasta = std::min(cantidad, desde + kLote);
            for (std::uint32_t grupo = desde; grupo < hasta; ++grupo) {
                resumenes[grupo - desde] = Resumen(Clave(grupo));
                __builtin_prefetch(&ranuras_[resumenes[grupo - desde] & (tamano - 1)]);
            }
            for (std::uint32_t grupo = desde; grupo < hasta; ++grupo) {
                const std::uint64_t resumen = resumenes[grupo - desde];
                std::size_t ranura = resumen & (tamano - 1);
                while (ranuras_[ranura] != kVacia) ranura = (ranura + 1) & (tamano - 1);
                ranuras_[ranura] = Marca(resumen) | grupo;
            }
        }
    }

    std::size_t ancho_;
    Latido& latido_;
    std::vector<double> claves_;
    std::vector<std::uint64_t> cuentas_;
    std::vector<std::uint32_t> ranuras_;
    std::uint32_t ultimo_ = kVacia;  ///< the group of the record counted last
};

/// The sum of one group as the engine adds it: in the order of the records, skipping nulls, and
/// null when there was nothing to add.
struct Acumulado {
    double suma = 0;
    bool hay = false;
};

/// The greatest value of one group's field as the engine keeps it: the first of equal values,
/// null until one that is not null.
struct Mayor {
    double valor = 0;
    bool hay = false;
};

/// The fields of the statement in its two tables; `Resolver` fails when one is missing or is
/// not of a kind this grouping handles as the engine does.
struct Campos {
    std::vector<int> claves;
    std::vector<int> destinosClaves;
    std::vector<int> factores;  ///< -1: the sum has no factor
    std::vector<int> condiciones;
    std::vector<int> destinosSumas;
    std::vector<int> maximos;
    std::vector<int> destinosMaximos;
    int cuenta = -1;

    bool Resolver(const AgrupacionSql& agrupacion, const ArchivoDbf& origen, const ArchivoDbf& destino) {
        const auto tipo = [](const ArchivoDbf& archivo, int indice) {
            return archivo.Campos()[static_cast<std::size_t>(indice)].tipo;
        };
        const auto numerico = [&](const ArchivoDbf& archivo, const std::string& nombre) {
            const int indice = archivo.IndiceCampo(nombre);
            return indice >= 0 && EsNumerico(tipo(archivo, indice)) ? indice : -1;
        };
        for (const auto& clave : agrupacion.claves) {
            // VAL reads a number out of any kind of field.
            claves.push_back(clave.val ? origen.IndiceCampo(clave.campo) : numerico(origen, clave.campo));
            destinosClaves.push_back(numerico(destino, clave.nombre));
            if (claves.back() < 0 || destinosClaves.back() < 0) return false;
        }
        for (const auto& suma : agrupacion.sumas) {
            factores.push_back(suma.factor.empty() ? -1 : numerico(origen, suma.factor));
            condiciones.push_back(origen.IndiceCampo(suma.condicion));
            destinosSumas.push_back(numerico(destino, suma.nombre));
            if ((!suma.factor.empty() && factores.back() < 0) || condiciones.back() < 0 ||
                tipo(origen, condiciones.back()) != 'C' || destinosSumas.back() < 0)
                return false;
        }
        for (const auto& maximo : agrupacion.maximos) {
            maximos.push_back(numerico(origen, maximo.campo));
            destinosMaximos.push_back(numerico(destino, maximo.nombre));
            if (maximos.back() < 0 || destinosMaximos.back() < 0) return false;
        }
        cuenta = agrupacion.cuenta.empty() ? -1 : numerico(destino, agrupacion.cuenta);
        return agrupacion.cuenta.empty() || cuenta >= 0;
    }
};

}  // namespace

std::optional<ResultadoMotor> Agrupacion::Ejecutar(const AgrupacionSql& agrupacion, const Rutas& rutas, Latido& latido,
                                                   long& afectados) {
    afectados = 0;
    std::string error;
    const auto origen = ArchivoDbf::Abrir(rutas.origen, error);
    const auto modelo = origen ? ArchivoDbf::Abrir(rutas.destino, error) : nullptr;
    Campos campos;
    if (!modelo || !campos.Resolver(agrupacion, *origen, *modelo)) return std::nullopt;

    // Beyond 2^53 the engine may add whole numbers exactly where doubles would round.
    constexpr double kEntero = 9007199254740992.0;
    // Records are counted a batch at a time: the batch's keys are read first, so that the
    // table's slots for them are on their way from memory while the records are counted.
    constexpr std::uint32_t kLote = 64;
    const std::size_t ancho = campos.claves.size();
    const std::size_t nSumas = agrupacion.sumas.size();
    Grupos grupos(ancho, latido);
    std::vector<Acumulado> acumulados;
    std::vector<double> claves(kLote * ancho);
    std::array<std::uint32_t, kLote> registros{};
    std::array<std::uint64_t, kLote> resumenes{};
    ValorMotor valor;
    const auto leerNumero = [&origen](std::uint32_t r, int campo, double& numero) {
        return ValorMotor::LeerNumero(*origen, r, static_cast<std::size_t>(campo), numero);
    };
    const auto leerClave = [&](std::uint32_t r, double* clave) {
        for (std::size_t k = 0; k < ancho; ++k) {
            double numero = std::numeric_limits<double>::quiet_NaN();
            bool nulo = false;
            if (agrupacion.claves[k].val) {
                valor.Leer(*origen, r, static_cast<std::size_t>(campos.claves[k]));
                if (valor.tipo == ValorMotor::Tipo::Numero)
                    numero = valor.numero;
                else if (valor.tipo == ValorMotor::Tipo::Texto)
                    numero = numeros::Val(valor.texto);
                nulo = valor.tipo == ValorMotor::Tipo::Nulo;
            } else {
                nulo = !leerNumero(r, campos.claves[k], numero);
            }
            // A zero with a sign groups with zero; a number that is no number is null to the
            // engine.
            if ((numero == 0 && std::signbit(numero)) || (std::isnan(numero) && !nulo)) return false;
            clave[k] = nulo ? std::numeric_limits<double>::quiet_NaN() : numero;
        }
        return true;
    };
    // Adds record `r` to the sums of its group; false for an amount beyond the doubles' whole numbers.
    const auto sumar = [&](std::uint32_t r, Acumulado* sumas) {
        for (std::size_t s = 0; s < nSumas; ++s) {
            valor.Leer(*origen, r, static_cast<std::size_t>(campos.condiciones[s]));
            if (valor.tipo != ValorMotor::Tipo::Texto) continue;
            const double indicador = CompararTextosMotor(valor.texto, agrupacion.sumas[s].texto) == 0 ? 1 : 0;
            double termino = indicador;
            if (campos.factores[s] >= 0) {
                double factor = 0;
                if (!leerNumero(r, campos.factores[s], factor)) continue;
                if (!(std::abs(factor) < kEntero)) return false;
                termino = factor * indicador;
            }
            sumas[s].suma += termino;
            sumas[s].hay = true;
        }
        return true;
    };
    // Keeps record `r`'s values in the greatest of its group; false for a zero with a sign, which
    // equals zero to the engine and is written as it is when it comes first.
    const std::size_t nMaximos = agrupacion.maximos.size();
    std::vector<Mayor> mayores;
    const auto comparar = [&](std::uint32_t r, Mayor* grupo) {
        for (std::size_t m = 0; m < nMaximos; ++m) {
            double numero = 0;
            if (!leerNumero(r, campos.maximos[m], numero)) continue;  // null
            if (numero == 0 && std::signbit(numero)) return false;
            if (!grupo[m].hay || numero > grupo[m].valor) grupo[m] = {numero, true};
        }
        return true;
    };
    for (std::uint32_t desde = 0; desde < origen->CantidadRegistros(); desde += kLote) {
        if ((desde & 0xFFFU) == 0) latido.TalVez();
        const std::uint32_t hasta = std::min(origen->CantidadRegistros(), desde + kLote);
        std::size_t vivos = 0;
        for (std::uint32_t r = desde; r < hasta; ++r) {
            if (origen->Borrado(r)) continue;
            double* clave = &claves[vivos * ancho];
            if (!leerClave(r, clave)) return std::nullopt;
            resumenes[vivos] = grupos.Anticipar(clave);
            registros[vivos++] = r;
        }
        for (std::size_t i = 0; i < vivos; ++i) {
            const std::uint32_t grupo = grupos.Contar(&claves[i * ancho], resumenes[i]);
            if (grupo == Grupos::kDemasiados) return std::nullopt;
            if (nSumas > 0) {
                if (acumulados.size() < grupos.Cantidad() * nSumas) acumulados.resize(grupos.Cantidad() * nSumas);
                if (!sumar(registros[i], &acumulados[grupo * nSumas])) return std::nullopt;
            }
            if (nMaximos > 0) {
                if (mayores.size() < grupos.Cantidad() * nMaximos) mayores.resize(grupos.Cantidad() * nMaximos);
                if (!comparar(registros[i], &mayores[grupo * nMaximos])) return std::nullopt;
            }
        }
    }

    // Each row is written field after field as the writer formats it: a number where the
    // statement puts one, blanks (null) everywhere else.
    AltasDirectas altas(rutas.destino);
    const std::vector<CampoDbf>& destinos = modelo->Campos();
    constexpr double kNulo = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> fila(destinos.size(), kNulo);
    const auto poner = [&fila](int campo, double numero) { fila[static_cast<std::size_t>(campo)] = numero; };
    std::string registro;
    const auto agregar = [&] {
        registro.clear();
        for (std::size_t c = 0; c < destinos.size(); ++c) {
            if (std::isnan(fila[c]))
                registro.append(static_cast<std::size_t>(destinos[c].ancho), ' ');
            else if (!FormatearNumeroDbf(destinos[c], fila[c], registro, error))
                return altas.Fallar(error);
        }
        return altas.AgregarFormado(registro);
    };
    // The groups go out in key order, each from anywhere in memory: the ones a few turns
    // ahead are asked for while each is written.
    constexpr std::size_t kAdelanto = 16;
    const std::vector<std::uint32_t> orden = grupos.EnOrden(latido);
    for (std::size_t i = 0; i < orden.size(); ++i) {
        if (((i + 1) & 0xFFFU) == 0) latido.TalVez();
        if (i + kAdelanto < orden.size()) {
            const std::uint32_t adelante = orden[i + kAdelanto];
            grupos.AnticiparGrupo(adelante);
            if (nSumas > 0) __builtin_prefetch(&acumulados[adelante * nSumas]);
        }
        const std::uint32_t grupo = orden[i];
        const double* valores = grupos.Clave(grupo);
        for (std::size_t k = 0; k < campos.destinosClaves.size(); ++k) poner(campos.destinosClaves[k], valores[k]);
        for (std::size_t s = 0; s < nSumas; ++s) {
            const Acumulado& acumulado = acumulados[grupo * nSumas + s];
            poner(campos.destinosSumas[s], acumulado.hay ? acumulado.suma : kNulo);
        }
        for (std::size_t m = 0; m < nMaximos; ++m) {
            const Mayor& mayor = mayores[grupo * nMaximos + m];
            poner(campos.destinosMaximos[m], mayor.hay ? mayor.valor : kNulo);
        }
        if (campos.cuenta >= 0) poner(campos.cuenta, static_cast<double>(grupos.Cuenta(grupo)));
        if (!agregar()) break;
    }
    return altas.Terminar(afectados);
}

}  // namespace teso
