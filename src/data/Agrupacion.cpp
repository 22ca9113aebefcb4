#include "data/Agrupacion.h"

#include "common/Latido.h"
#include "data/AltasDirectas.h"
#include "data/ArchivoDbf.h"
#include "data/ValorMotor.h"

#include <algorithm>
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
    explicit Grupos(std::size_t ancho) : ancho_(ancho) { Redimensionar(1024); }

    void Contar(const std::vector<double>& clave) {
        const std::uint64_t resumen = Resumen(clave.data());
        std::size_t ranura = resumen & (ranuras_.size() - 1);
        for (; ranuras_[ranura] != kVacia; ranura = (ranura + 1) & (ranuras_.size() - 1)) {
            const std::uint32_t grupo = ranuras_[ranura];
            if (Igual(Clave(grupo), clave.data())) {
                ++cuentas_[grupo];
                return;
            }
        }
        ranuras_[ranura] = static_cast<std::uint32_t>(cuentas_.size());
        claves_.insert(claves_.end(), clave.begin(), clave.end());
        cuentas_.push_back(1);
        if (cuentas_.size() * 2 > ranuras_.size()) Redimensionar(ranuras_.size() * 2);
    }

    [[nodiscard]] std::size_t Cantidad() const { return cuentas_.size(); }
    [[nodiscard]] const double* Clave(std::uint32_t grupo) const { return claves_.data() + grupo * ancho_; }
    [[nodiscard]] std::uint64_t Cuenta(std::uint32_t grupo) const { return cuentas_[grupo]; }

    /// The groups in ascending order of their keys, nulls first.
    [[nodiscard]] std::vector<std::uint32_t> EnOrden(Latido& latido) const {
        std::vector<std::uint32_t> orden(cuentas_.size());
        std::iota(orden.begin(), orden.end(), 0U);
        std::sort(orden.begin(), orden.end(), ComparacionConLatido(latido, [this](std::uint32_t a, std::uint32_t b) {
                      const double* x = Clave(a);
                      const double* y = Clave(b);
                      for (std::size_t k = 0; k < ancho_; ++k) {
                          const bool nuloX = std::isnan(x[k]);
                          const bool nuloY = std::isnan(y[k]);
                          if (nuloX != nuloY) return nuloX;
                          if (!nuloX && x[k] != y[k]) return x[k] < y[k];
                      }
                      return false;
                  }));
        return orden;
    }

private:
    static constexpr std::uint32_t kVacia = std::numeric_limits<std::uint32_t>::max();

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
        for (std::uint32_t grupo = 0; grupo < cuentas_.size(); ++grupo) {
            std::size_t ranura = Resumen(Clave(grupo)) & (tamano - 1);
            while (ranuras_[ranura] != kVacia) ranura = (ranura + 1) & (tamano - 1);
            ranuras_[ranura] = grupo;
        }
    }

    std::size_t ancho_;
    std::vector<double> claves_;
    std::vector<std::uint64_t> cuentas_;
    std::vector<std::uint32_t> ranuras_;
};

}  // namespace

std::optional<ResultadoMotor> Agrupacion::Ejecutar(const AgrupacionSql& agrupacion, const Rutas& rutas, Latido& latido,
                                                   long& afectados) {
    afectados = 0;
    std::string error;
    const auto origen = ArchivoDbf::Abrir(rutas.origen, error);
    const auto modelo = origen ? ArchivoDbf::Abrir(rutas.destino, error) : nullptr;
    if (!modelo) return std::nullopt;
    const auto numerico = [](const ArchivoDbf& archivo, const std::string& nombre) {
        const int indice = archivo.IndiceCampo(nombre);
        return indice >= 0 && EsNumerico(archivo.Campos()[static_cast<std::size_t>(indice)].tipo) ? indice : -1;
    };
    std::vector<int> campos;
    std::vector<int> destinos;
    for (const auto& clave : agrupacion.claves) {
        campos.push_back(numerico(*origen, clave.campo));
        destinos.push_back(numerico(*modelo, clave.nombre));
        if (campos.back() < 0 || destinos.back() < 0) return std::nullopt;
    }
    const int cuenta = agrupacion.cuenta.empty() ? -1 : numerico(*modelo, agrupacion.cuenta);
    if (!agrupacion.cuenta.empty() && cuenta < 0) return std::nullopt;

    Grupos grupos(campos.size());
    std::vector<double> clave(campos.size());
    ValorMotor valor;
    for (std::uint32_t r = 0; r < origen->CantidadRegistros(); ++r) {
        if ((r & 0xFFFU) == 0) latido.TalVez();
        if (origen->Borrado(r)) continue;
        for (std::size_t k = 0; k < campos.size(); ++k) {
            valor.Leer(*origen, r, static_cast<std::size_t>(campos[k]));
            if (valor.tipo == ValorMotor::Tipo::Numero && valor.numero == 0 && std::signbit(valor.numero))
                return std::nullopt;
            clave[k] = valor.tipo == ValorMotor::Tipo::Numero ? valor.numero : std::numeric_limits<double>::quiet_NaN();
        }
        grupos.Contar(clave);
    }

    AltasDirectas altas(rutas.destino);
    std::vector<Valor> fila(altas.CantidadCampos());
    for (const std::uint32_t grupo : grupos.EnOrden(latido)) {
        const double* valores = grupos.Clave(grupo);
        for (std::size_t k = 0; k < destinos.size(); ++k)
            fila[static_cast<std::size_t>(destinos[k])] = std::isnan(valores[k]) ? Valor() : Valor(valores[k]);
        if (cuenta >= 0) fila[static_cast<std::size_t>(cuenta)] = Valor(static_cast<double>(grupos.Cuenta(grupo)));
        if (!altas.Agregar(fila)) break;
    }
    return altas.Terminar(afectados);
}

}  // namespace teso
