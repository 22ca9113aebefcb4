/*
 * Pairs each record of a main dBase file with the records of a second file whose key fields equal
 * its own. Abrir opens both files and resolves each key to field indices, requiring the same class
 * of type on both sides, then builds indice_ over the second file. Pares returns the matching
 * records for one main record. It reuses the last search while consecutive records share a key,
 * and calls Anticipar to read ahead the key of the next undeleted record. The returned reference
 * is overwritten by the next call.
 */
#include "data/UnionArchivos.h"

namespace teso {

namespace {

// 'N' and 'F' share one class. Any other type letter falls in Otra, and Otra never matches, not
// even another Otra.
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

}  // namespace

// Returns -1 when the field is missing or its class differs. 'N' against 'F' matches; 'C' against
// 'D' or 'L' against 'L' gives -1.
int UnionArchivos::CampoDeClase(const ArchivoDbf& archivo, const std::string& nombre, char tipo) {
    const int indice = archivo.IndiceCampo(nombre);
    if (indice < 0) return -1;
    const Clase clase = ClaseDe(archivo.Campos()[static_cast<std::size_t>(indice)].tipo);
    return clase != Clase::Otra && clase == ClaseDe(tipo) ? indice : -1;
}

std::unique_ptr<UnionArchivos> UnionArchivos::Abrir(const UnionSql& unionSql, const std::filesystem::path& principal,
                                                    const std::filesystem::path& secundaria, Latido& latido) {
    std::string error;
    auto archivoPrincipal = ArchivoDbf::Abrir(principal, error);
    // The second file is opened only after the first succeeds. Either failure gives nullptr, and
    // the error text is discarded.
    auto archivoSecundaria = archivoPrincipal ? ArchivoDbf::Abrir(secundaria, error) : nullptr;
    if (!archivoSecundaria) return nullptr;
    std::vector<int> clavePrincipal;
    std::vector<int> claveSecundaria;
    for (const auto& clave : unionSql.claves) {
        // A main key field only has to exist; its type sets the class the second file's field must
        // have.
        const int a = archivoPrincipal->IndiceCampo(clave.principal);
        if (a < 0) return nullptr;
        const int b = CampoDeClase(*archivoSecundaria, clave.secundaria,
                                   archivoPrincipal->Campos()[static_cast<std::size_t>(a)].tipo);
        if (b < 0) return nullptr;
        clavePrincipal.push_back(a);
        claveSecundaria.push_back(b);
    }
    return std::unique_ptr<UnionArchivos>(new UnionArchivos(std::move(archivoPrincipal), std::move(archivoSecundaria),
                                                            std::move(clavePrincipal), claveSecundaria, latido));
}

// indice_ is built from *secundaria_, so secundaria_ must be declared, and hence initialized,
// before indice_.
UnionArchivos::UnionArchivos(std::unique_ptr<ArchivoDbf> principal, std::unique_ptr<ArchivoDbf> secundaria,
                             std::vector<int> clavePrincipal, const std::vector<int>& claveSecundaria, Latido& latido)
    : principal_(std::move(principal)),
      secundaria_(std::move(secundaria)),
      clavePrincipal_(std::move(clavePrincipal)),
      indice_(*secundaria_, claveSecundaria, latido) {}

const std::vector<std::uint32_t>& UnionArchivos::Pares(std::uint32_t registro) {
    bool conClave = false;
    // When the anticipated record is requested, the key read ahead is taken by swap instead of
    // being read again.
    if (registro == siguiente_) {
        clave_.swap(claveSiguiente_);
        conClave = siguienteConClave_;
    } else {
        conClave = ClaveDeFila(*principal_, registro, clavePrincipal_, clave_);
    }
    // This runs after clave_ is set, so Anticipar compares the next key with the current one.
    Anticipar(registro + 1);
    // A record without a key gets no pairs and resets claveAnterior_, so the next keyed record
    // searches again.
    if (!conClave) {
        pares_.clear();
        claveAnterior_.reset();
    } else if (clave_ != claveAnterior_) {
        // The rows of one agent come together: their key is sought once.
        indice_.Buscar(clave_, pares_);
        claveAnterior_ = clave_;
    }
    return pares_;
}

void UnionArchivos::Anticipar(std::uint32_t desde) {
    siguiente_ = desde;
    while (siguiente_ < principal_->CantidadRegistros() && principal_->Borrado(siguiente_)) ++siguiente_;
    if (siguiente_ >= principal_->CantidadRegistros()) {
        siguiente_ = kNinguno;
        return;
    }
    siguienteConClave_ = ClaveDeFila(*principal_, siguiente_, clavePrincipal_, claveSiguiente_);
    // The index is told about the next key only when it differs, since an equal key reuses pares_.
    if (siguienteConClave_ && claveSiguiente_ != clave_) indice_.Anticipar(claveSiguiente_);
}

}  // namespace teso
