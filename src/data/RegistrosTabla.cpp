#include "data/RegistrosTabla.h"

#include "common/Texto.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace teso {

namespace {

/// Whether a remembered name is `nombre`.
[[gnu::always_inline]] inline bool MismoNombre(std::string_view guardado, std::string_view nombre) {
    const std::size_t n = nombre.size();
    if (guardado.size() != n) return false;
    // Field names are a few bytes long: two words that overlap cover one, which beats a loop
    // over its bytes or a call to compare them.
    const auto porPalabras = [&](auto palabra) {
        using Palabra = decltype(palabra);
        const auto leer = [](const char* desde) {
            Palabra valor{};
            std::memcpy(&valor, desde, sizeof valor);
            return valor;
        };
        const std::size_t ultima = n - sizeof(Palabra);
        return ((leer(guardado.data()) ^ leer(nombre.data())) |
                (leer(guardado.data() + ultima) ^ leer(nombre.data() + ultima))) == 0;
    };
    if (n >= sizeof(std::uint64_t) && n <= 2 * sizeof(std::uint64_t)) return porPalabras(std::uint64_t{});
    if (n >= sizeof(std::uint32_t) && n < sizeof(std::uint64_t)) return porPalabras(std::uint32_t{});
    // Byte by byte, not by a call: with no call in it, the lookup keeps no registers aside.
    for (std::size_t i = 0; i < n; ++i)
        if (guardado[i] != nombre[i]) return false;
    return true;
}

}  // namespace

InfoCampo InfoDeCampo(const CampoDbf& campo) {
    switch (campo.tipo) {
        case 'C': return {campo.nombre, kTipoTexto, campo.ancho};
        case 'N':
        case 'F': return {campo.nombre, kTipoNumero, 8};
        case 'D': return {campo.nombre, kTipoFecha, 8};
        case 'L': return {campo.nombre, kTipoLogico, 1};
        case 'M': return {campo.nombre, kTipoMemo, 0};
        default: return {campo.nombre, 0, campo.ancho};
    }
}

std::unique_ptr<RegistrosTabla> RegistrosTabla::Abrir(const std::filesystem::path& ruta, std::string& error,
                                                      Latido* latido, MarcasBorrado* marcas) {
    auto archivo = ArchivoDbf::Abrir(ruta, error);
    if (!archivo) return nullptr;
    std::unique_ptr<RegistrosTabla> registros(new RegistrosTabla());
    registros->ruta_ = ruta;
    registros->archivo_ = std::move(archivo);
    for (const auto& campo : registros->archivo_->Campos()) {
        registros->indicePorNombre_.emplace(texto::Mayusculas(campo.nombre), static_cast<int>(registros->info_.size()));
        registros->info_.push_back(InfoDeCampo(campo));
    }
    registros->numeros_.resize(registros->info_.size());
    registros->CargarOrdenFisico(latido, marcas);
    return registros;
}

void RegistrosTabla::CargarOrdenFisico(Latido* latido, MarcasBorrado* marcas) {
    if (marcas == nullptr || !marcas->Listar(*archivo_, orden_)) {
        archivo_->ListarVigentes(orden_, latido);
        if (marcas != nullptr) marcas->Recordar(*archivo_, orden_);
    }
    posicion_ = 0;
    ordenado_ = false;
}

void RegistrosTabla::VolverAlOrdenFisico() {
    if (std::is_sorted(orden_.begin(), orden_.end())) return;
    // Record numbers are distinct and below the file's count: a mark per record, walked up.
    std::vector<bool> presente(archivo_->CantidadRegistros());
    for (const std::uint32_t registro : orden_) presente[registro] = true;
    std::size_t i = 0;
    for (std::uint32_t registro = 0; registro < presente.size(); ++registro)
        if (presente[registro]) orden_[i++] = registro;
}

bool RegistrosTabla::SeleccionarIndice(const std::vector<std::string>& campos, std::string& error, Latido* latido) {
    if (!Sincronizar(error)) return false;
    std::vector<int> clave;
    for (const auto& nombre : campos) {
        const int indice = archivo_->IndiceCampo(texto::Mayusculas(nombre));
        if (indice < 0) {
            error = T("No se encuentra el campo '") + nombre + T("' en la tabla '") + ruta_.stem().string() + "'.";
            return false;
        }
        clave.push_back(indice);
    }
    claveIndice_ = clave;
    VolverAlOrdenFisico();
    // Keys are read once, by record number; sorting and key searches compare those only.
    Latido sinLatido;
    Latido& avisar = latido != nullptr ? *latido : sinLatido;
    claves_ = ClavesIndice(*archivo_, clave, orden_, avisar);
    claves_.Ordenar(orden_, avisar);
    posicion_ = 0;
    ordenado_ = true;
    ultimaBusqueda_ = 0;
    return true;
}

bool RegistrosTabla::Sincronizar(std::string& error) {
    if (!escritor_) return true;
    const bool ok = escritor_->Cerrar(error);
    escritor_.reset();
    auto archivo = ArchivoDbf::Abrir(ruta_, error);
    if (!archivo) return false;
    const std::uint32_t anteriores = archivo_->CantidadRegistros();
    archivo_ = std::move(archivo);
    copiado_ = kNingunRegistro;
    for (auto& leido : numeros_) leido.registro = kNingunRegistro;
    // New records go to the end of the visiting order, also with an index selected.
    for (std::uint32_t i = anteriores; i < archivo_->CantidadRegistros(); ++i) {
        if (archivo_->Borrado(i)) continue;
        orden_.push_back(i);
        ordenado_ = false;
    }
    return ok;
}

bool RegistrosTabla::AlFinal() const { return posicion_ >= orden_.size(); }

void RegistrosTabla::MoverPrimero() {
    std::string ignorado;
    Sincronizar(ignorado);
    posicion_ = 0;
}

void RegistrosTabla::MoverSiguiente() {
    if (posicion_ < orden_.size()) ++posicion_;
}

void RegistrosTabla::MoverUltimo() {
    std::string ignorado;
    Sincronizar(ignorado);
    posicion_ = orden_.empty() ? 0 : orden_.size() - 1;
}

long RegistrosTabla::CuentaRegistros() const {
    const long agregados = escritor_ ? static_cast<long>(escritor_->Agregados()) : 0;
    return static_cast<long>(archivo_->CantidadRegistros()) + agregados;
}

inline int RegistrosTabla::IndiceDe(std::string_view nombre) const {
    // The checks ask for the same few names for every record, each from its own text: the
    // answer for a text is remembered by its address, and used only after its name is
    // compared again. Two addresses that fall on one slot take the next free one of a few.
    constexpr std::uint64_t kMezcla = 0x9E3779B97F4A7C15ULL;  // spreads nearby addresses over the slots
    constexpr std::size_t kPruebas = 4;
    const auto inicio = static_cast<std::size_t>(
        (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(nombre.data())) * kMezcla) >> 56U);
    for (std::size_t paso = 0; paso < kPruebas; ++paso) {
        const std::size_t ranura = (inicio + paso) % recordados_.size();
        const Recordado& recordado = recordados_[ranura];
        if (recordado.texto == nullptr) return Recordar(nombre, ranura);
        if (recordado.texto == nombre.data() &&
            MismoNombre(std::string_view(recordado.nombre.data(), recordado.largo), nombre))
            return recordado.indice;
    }
    return Recordar(nombre, inicio);
}

int RegistrosTabla::Recordar(std::string_view nombre, std::size_t ranura) const {
    const int indice = BuscarIndice(nombre);
    if (indice >= 0 && nombre.size() <= kLargoRecordado) {
        Recordado& nuevo = recordados_[ranura];
        nuevo = {nombre.data(), indice, static_cast<std::uint32_t>(nombre.size()), {}};
        std::copy(nombre.begin(), nombre.end(), nuevo.nombre.begin());
    }
    return indice;
}

int RegistrosTabla::BuscarIndice(std::string_view nombre) const {
    if (const auto it = indicePorNombre_.find(nombre); it != indicePorNombre_.end()) return it->second;
    if (const auto it = indicePorNombre_.find(texto::Mayusculas(nombre)); it != indicePorNombre_.end())
        return it->second;
    return -1;
}

inline std::string_view RegistrosTabla::CrudoActual(std::size_t campo) const {
    const std::uint32_t registro = orden_[posicion_];
    if (claveIndice_.empty()) return archivo_->Crudo(registro, campo);
    return CrudoEnOrden(registro, campo);
}

std::string_view RegistrosTabla::CrudoEnOrden(std::uint32_t registro, std::size_t campo) const {
    // In an index's order every record may be on another page of the file: one read of the
    // record instead of bringing its page into memory; the records the walk visits next tell
    // the read which of their neighbours to take with it.
    if (copiado_ != registro) {
        copiado_ = kNingunRegistro;
        if (!archivo_->CopiarRegistro(registro, copia_, std::span(orden_).subspan(posicion_ + 1)))
            return archivo_->Crudo(registro, campo);
        copiado_ = registro;
    }
    return archivo_->CampoEn(copia_, campo);
}

Valor RegistrosTabla::Campo(std::string_view nombre) const {
    if (AlFinal()) return {};
    const int indice = IndiceDe(nombre);
    if (indice < 0) return {};
    const auto campo = static_cast<std::size_t>(indice);
    if (info_[campo].tipo == kTipoNumero) {
        const NumeroLeido& leido = NumeroActual(campo);
        return leido.legible ? Valor(leido.numero) : Valor();
    }
    return archivo_->Decodificar(CrudoActual(campo), campo);
}

std::optional<std::string_view> RegistrosTabla::TextoDeCampo(std::string_view nombre, std::string& respaldo) const {
    if (AlFinal()) return std::nullopt;
    const int indice = IndiceDe(nombre);
    if (indice < 0) return std::nullopt;
    const auto campo = static_cast<std::size_t>(indice);
    // A text of a table that needs no conversion reads as its bytes without the blanks after it.
    if (info_[campo].tipo != kTipoTexto || archivo_->CodePage() != 1252)
        return Registros::TextoDeCampo(nombre, respaldo);
    const std::string_view texto = ArchivoDbf::TextoCrudo(CrudoActual(campo));
    if (texto.empty()) return std::nullopt;
    return texto;
}

const RegistrosTabla::NumeroLeido& RegistrosTabla::NumeroActual(std::size_t campo) const {
    NumeroLeido& leido = numeros_[campo];
    const std::uint32_t registro = orden_[posicion_];
    if (leido.registro != registro) {
        leido.registro = registro;
        leido.legible = ArchivoDbf::LeerNumero(CrudoActual(campo), leido.numero);
    }
    return leido;
}

std::optional<std::string> RegistrosTabla::ValorIlegible(std::string_view nombre) const {
    if (AlFinal()) return std::nullopt;
    const int indice = IndiceDe(nombre);
    if (indice < 0) return std::nullopt;
    const auto campo = static_cast<std::size_t>(indice);
    if (info_[campo].tipo == kTipoNumero && NumeroActual(campo).legible) return std::nullopt;
    const std::string_view crudo = CrudoActual(campo);
    return archivo_->IlegibleEn(crudo, campo) ? std::optional<std::string>(crudo) : std::nullopt;
}

int RegistrosTabla::CompararClave(std::uint32_t registro, const std::vector<Valor>& claves) const {
    for (std::size_t j = 0; j < claves.size() && j < claveIndice_.size(); ++j) {
        // Records added after the index was selected have no kept key.
        const int c =
            claves_.Tiene(registro)
                ? claves_.CompararCon(registro, j, claves[j])
                : CompararValores(archivo_->Leer(registro, static_cast<std::size_t>(claveIndice_[j])), claves[j]);
        if (c != 0) return c;
    }
    return 0;
}

bool RegistrosTabla::Buscar(const std::vector<Valor>& claves) {
    if (claveIndice_.empty() || claves.empty()) return false;
    std::string ignorado;
    Sincronizar(ignorado);
    const std::size_t primero = PrimeroNoMenor(claves);
    if (primero == orden_.size() || CompararClave(orden_[primero], claves) != 0) return false;
    posicion_ = primero;
    return true;
}

std::size_t RegistrosTabla::PrimeroNoMenor(const std::vector<Valor>& claves) const {
    const auto menor = [&](std::uint32_t r) { return CompararClave(r, claves) < 0; };
    const auto desde = [&](std::size_t inicio, std::size_t fin) {
        return static_cast<std::size_t>(std::partition_point(orden_.begin() + static_cast<std::ptrdiff_t>(inicio),
                                                             orden_.begin() + static_cast<std::ptrdiff_t>(fin), menor) -
                                        orden_.begin());
    };
    // A walk of another table in key order asks for keys in ascending order: the search
    // starts where the one before ended and looks ahead in growing steps, a few compares among
    // keys near each other instead of a search of the whole table. Records added after the
    // index was chosen leave the order unsorted: then the whole order is searched, and the
    // answer does not depend on the searches before.
    std::size_t anterior = ultimaBusqueda_;
    if (!ordenado_ || anterior > orden_.size()) return ultimaBusqueda_ = desde(0, orden_.size());
    if (anterior > 0 && !menor(orden_[anterior - 1])) return ultimaBusqueda_ = desde(0, anterior);
    std::size_t paso = 1;
    while (anterior + paso <= orden_.size() && menor(orden_[anterior + paso - 1])) {
        anterior += paso;
        paso *= 2;
    }
    return ultimaBusqueda_ = desde(anterior, std::min(orden_.size(), anterior + paso - 1));
}

bool RegistrosTabla::AgregarNuevo() {
    nuevo_.assign(archivo_->Campos().size(), Valor());
    agregando_ = true;
    return true;
}

bool RegistrosTabla::Asignar(std::string_view nombre, const Valor& valor) {
    if (!agregando_) return false;
    const int indice = IndiceDe(nombre);
    if (indice < 0) return false;
    nuevo_[static_cast<std::size_t>(indice)] = valor;
    return true;
}

bool RegistrosTabla::Grabar(std::string& error) {
    if (!agregando_) {
        error = T("No hay un registro nuevo para grabar en la tabla '") + ruta_.stem().string() + "'.";
        return false;
    }
    agregando_ = false;
    if (!escritor_) {
        escritor_ = EscritorDbf::Abrir(ruta_, error);
        if (!escritor_) return false;
    }
    return escritor_->Agregar(nuevo_, error);
}

}  // namespace teso
