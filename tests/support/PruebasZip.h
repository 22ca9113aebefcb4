#pragma once

// Checks of sending archives with an independent reader (7-Zip, Debian's p7zip-full) and
// a way to make a write fail even for root. Shared by the declaration and transfer tests.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace teso::prueba {

/// What a shell command wrote (standard output and error) and its exit code.
struct SalidaComando {
    int codigo = -1;
    std::string texto;
};

/// A text quoted for the shell.
inline std::string Citar(const std::string& texto) {
    std::string citado = "'";
    for (const char c : texto) citado += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return citado + "'";
}

/// Runs a shell command line as given and collects its standard output.
inline SalidaComando Capturar(const std::string& lineaDeComando) {
    SalidaComando salida;
    struct CerrarProceso {
        int* codigo;
        void operator()(FILE* f) const {
            const int estado = pclose(f);
            *codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        }
    };
    {
        std::unique_ptr<FILE, CerrarProceso> proceso(popen(lineaDeComando.c_str(), "r"), CerrarProceso{&salida.codigo});
        if (!proceso) return salida;
        std::array<char, 4096> bloque{};
        std::size_t leidos = 0;
        while ((leidos = std::fread(bloque.data(), 1, bloque.size(), proceso.get())) > 0)
            salida.texto.append(bloque.data(), leidos);
    }
    return salida;
}

/// Runs a command without input; its output and errors together.
inline SalidaComando Ejecutar(const std::string& comando) { return Capturar(comando + " </dev/null 2>&1"); }

/// `7z t`: true when 7-Zip decrypts every entry with `clave` and finds it sound.
inline bool SieteZipPrueba(const std::filesystem::path& zip, const std::string& clave) {
    return Ejecutar("7z t -y -p" + Citar(clave) + " " + Citar(zip.string())).codigo == 0;
}

/// One entry as `7z l -slt` describes it.
struct EntradaSieteZip {
    std::string nombre;
    std::string metodo;
    bool cifrada = false;
};

/// The entries that 7-Zip lists, in order; empty when 7-Zip cannot read the archive.
inline std::vector<EntradaSieteZip> SieteZipEntradas(const std::filesystem::path& zip, const std::string& clave) {
    const auto salida = Ejecutar("7z l -slt -y -p" + Citar(clave) + " " + Citar(zip.string()));
    std::vector<EntradaSieteZip> entradas;
    if (salida.codigo != 0) return entradas;
    const auto inicio = salida.texto.find("\n----------\n");
    if (inicio == std::string::npos) return entradas;
    std::size_t pos = inicio + 12;
    while (pos < salida.texto.size()) {
        auto fin = salida.texto.find('\n', pos);
        if (fin == std::string::npos) fin = salida.texto.size();
        const std::string linea = salida.texto.substr(pos, fin - pos);
        pos = fin + 1;
        if (linea.rfind("Path = ", 0) == 0)
            entradas.push_back({linea.substr(7), "", false});
        else if (!entradas.empty() && linea.rfind("Method = ", 0) == 0)
            entradas.back().metodo = linea.substr(9);
        else if (!entradas.empty() && linea == "Encrypted = +")
            entradas.back().cifrada = true;
    }
    return entradas;
}

/// The names of SieteZipEntradas.
inline std::vector<std::string> SieteZipNombres(const std::filesystem::path& zip, const std::string& clave) {
    std::vector<std::string> nombres;
    for (const auto& entrada : SieteZipEntradas(zip, clave)) nombres.push_back(entrada.nombre);
    return nombres;
}

/// The bytes of one entry as 7-Zip extracts them with `clave`; empty on failure.
inline std::string SieteZipExtraer(const std::filesystem::path& zip, const std::string& clave,
                                   const std::string& entrada) {
    const auto salida = Capturar("7z e -so -y -p" + Citar(clave) + " " + Citar(zip.string()) + " " + Citar(entrada) +
                                 " </dev/null 2>/dev/null");
    return salida.codigo == 0 ? salida.texto : std::string();
}

/// Bytes that do not compress, the same on every run.
inline std::string BytesDePrueba(std::size_t cantidad, unsigned semilla) {
    std::mt19937 generador(semilla);
    std::string bytes(cantidad, '\0');
    for (auto& b : bytes) b = static_cast<char>(generador() & 0xFF);
    return bytes;
}

/// While alive, no file of this process can grow beyond `bytes`: a write past it fails
/// as on a full disk, whoever runs the test (root included).
class LimiteDeArchivo {
public:
    explicit LimiteDeArchivo(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        senal_ = signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        const rlimit limite{bytes, anterior_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeArchivo() {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        signal(SIGXFSZ, senal_);
    }
    LimiteDeArchivo(const LimiteDeArchivo&) = delete;
    LimiteDeArchivo& operator=(const LimiteDeArchivo&) = delete;

private:
    rlimit anterior_{};
    sighandler_t senal_ = SIG_DFL;
};

/// The names of the files in a folder, sorted.
inline std::vector<std::string> NombresEn(const std::filesystem::path& carpeta) {
    std::vector<std::string> nombres;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta))
        nombres.push_back(entrada.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

}  // namespace teso::prueba
