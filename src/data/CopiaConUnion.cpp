#include "data/CopiaConUnion.h"

#include "common/Latido.h"
#include "data/AltasDirectas.h"
#include "data/ArchivoDbf.h"
#include "data/ValorMotor.h"

#include <memory>
#include <vector>

namespace teso {

namespace {

/// The kind of value a field gives the engine: a field is copied here only into a field of the
/// same kind, where the engine would store the value unchanged.
enum class Clase { Numero, Texto, Fecha, Otra };

Clase ClaseDe(char tipo) {
    switch (tipo) {
        case 'N':
        case 'F': return Clase::Numero;
        case 'C': return Clase::Texto;
        case 'D': return Clase::Fecha;
        default: return Clase::Otra;
    }
}

/// Where one field of the destination takes its value from.
struct Origen {
    const ArchivoDbf* archivo = nullptr;  ///< nullptr: the field stays blank
    std::size_t campo = 0;
};

/// The field of `archivo` named `nombre` when it is of the kind of `tipo`; -1 otherwise.
int CampoDeClase(const ArchivoDbf& archivo, const std::string& nombre, char tipo) {
    const int indice = archivo.IndiceCampo(nombre);
    if (indice < 0) return -1;
    const Clase clase = ClaseDe(archivo.Campos()[static_cast<std::size_t>(indice)].tipo);
    return clase != Clase::Otra && clase == ClaseDe(tipo) ? indice : -1;
}

}  // namespace

std::optional<ResultadoMotor> CopiaConUnion::Ejecutar(const CopiaConUnionSql& copia, const Rutas& rutas, Latido& latido,
                                                      long& afectados) {
    afectados = 0;
    std::string error;
    const auto principal = ArchivoDbf::Abrir(rutas.principal, error);
    const auto secundaria = principal ? ArchivoDbf::Abrir(rutas.secundaria, error) : nullptr;
    const auto modelo = secundaria ? ArchivoDbf::Abrir(rutas.destino, error) : nullptr;
    if (!modelo) return std::nullopt;

    std::vector<int> clavePrincipal;
    std::vector<int> claveSecundaria;
    for (const auto& clave : copia.claves) {
        const int a = principal->IndiceCampo(clave.principal);
        if (a < 0) return std::nullopt;
        const int b =
            CampoDeClase(*secundaria, clave.secundaria, principal->Campos()[static_cast<std::size_t>(a)].tipo);
        if (b < 0) return std::nullopt;
        clavePrincipal.push_back(a);
        claveSecundaria.push_back(b);
    }
    std::vector<Origen> origenes(modelo->Campos().size());
    for (const auto& columna : copia.columnas) {
        const int destino = modelo->IndiceCampo(columna.campo);
        if (destino < 0) return std::nullopt;
        const ArchivoDbf& fuente = columna.deSecundaria ? *secundaria : *principal;
        const int campo = CampoDeClase(fuente, columna.campo, modelo->Campos()[static_cast<std::size_t>(destino)].tipo);
        if (campo < 0) return std::nullopt;
        origenes[static_cast<std::size_t>(destino)] = {&fuente, static_cast<std::size_t>(campo)};
    }

    AltasDirectas altas(rutas.destino);
    const IndiceIgualdad indice(*secundaria, claveSecundaria, latido);
    std::vector<Valor> fila(origenes.size());
    ValorMotor valor;
    std::string clave;
    std::string claveAnterior;
    bool hayAnterior = false;
    std::vector<std::uint32_t> candidatos;
    const auto agregar = [&](std::uint32_t registro, const std::uint32_t* deSecundaria) {
        for (std::size_t j = 0; j < origenes.size(); ++j) {
            const Origen& origen = origenes[j];
            const bool secundario = origen.archivo == secundaria.get();
            if (origen.archivo == nullptr || (secundario && deSecundaria == nullptr)) {
                fila[j] = Valor();
                continue;
            }
            valor.Leer(*origen.archivo, secundario ? *deSecundaria : registro, origen.campo);
            fila[j] = valor.ParaEscribir();
        }
        return altas.Agregar(fila);
    };
    for (std::uint32_t r = 0; r < principal->CantidadRegistros(); ++r) {
        if ((r & 0xFFFU) == 0) latido.TalVez();
        if (principal->Borrado(r)) continue;
        if (!ClaveDeFila(*principal, r, clavePrincipal, clave)) {
            candidatos.clear();
            hayAnterior = false;
        } else if (!hayAnterior || clave != claveAnterior) {
            // The rows of one agent come together: their key is sought once.
            indice.Buscar(clave, candidatos);
            claveAnterior = clave;
            hayAnterior = true;
        }
        bool ok = true;
        if (candidatos.empty()) ok = agregar(r, nullptr);
        for (std::size_t k = 0; ok && k < candidatos.size(); ++k) ok = agregar(r, &candidatos[k]);
        if (!ok) break;
    }
    return altas.Terminar(afectados);
}

}  // namespace teso
