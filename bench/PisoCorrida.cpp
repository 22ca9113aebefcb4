/*
 * Streams each of four source dBase tables in fixed-size blocks. Every field is decoded once, and
 * that is timed as reading; then each record is rearranged into its final table's layout and
 * written, which is timed as writing. LeerDiseno parses both the source header and the model final
 * header, Copias matches their fields by name, and MedirPiso drives the loop. Only after all four
 * final tables are closed does Comprimir deflate each one, counting its output without keeping it.
 * The block reads rely on LeerDiseno leaving the input stream exactly at the first record.
 */
#include "PisoCorrida.h"

#include "Medicion.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace teso::bench {
namespace {

namespace fs = std::filesystem;

// Size of 64 KiB, shared by the record batches and by both deflate buffers.
constexpr std::size_t kBloque = 1 << 16;

struct Campo {
    std::string nombre;
    char tipo = 'C';
    std::size_t posicion = 0;  ///< from the start of the record (the deletion flag is 0)
    std::size_t largo = 0;
};

/// The layout of a dBase table: what a plain reader needs and nothing else.
struct Diseno {
    // Record count taken from header bytes 4 to 7, in host byte order.
    std::uint32_t registros = 0;
    std::size_t largoCabecera = 0;
    std::size_t largoRegistro = 0;
    std::vector<Campo> campos;
    std::string cabecera;  ///< the header bytes as they stand
};

std::uint32_t Entero32(const char* p) {
    std::uint32_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

std::uint16_t Entero16(const char* p) {
    std::uint16_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Reads the 32-byte fixed header, then the rest up to largoCabecera, which leaves the stream at
// the first record. Field descriptors are 32 bytes each from offset 32 up to the '\r' terminator,
// with a name of up to 11 bytes, the type at byte 11 and the length at byte 16. Returns false on a
// short read, a header under 33 bytes, a zero record length or fields that overrun the record.
bool LeerDiseno(std::ifstream& entrada, Diseno& diseno) {
    char fijo[32];
    if (!entrada.read(fijo, sizeof fijo)) return false;
    diseno.registros = Entero32(fijo + 4);
    diseno.largoCabecera = Entero16(fijo + 8);
    diseno.largoRegistro = Entero16(fijo + 10);
    if (diseno.largoCabecera < 33 || diseno.largoRegistro == 0) return false;
    diseno.cabecera.assign(fijo, sizeof fijo);
    diseno.cabecera.resize(diseno.largoCabecera);
    if (!entrada.read(diseno.cabecera.data() + 32, static_cast<std::streamsize>(diseno.largoCabecera - 32)))
        return false;
    // Positions start at 1 because byte 0 of a record is the deletion flag: with fields of 8 and
    // 10 bytes, the second starts at 9, and the end, 19, must not exceed largoRegistro.
    std::size_t posicion = 1;
    for (std::size_t d = 32; d + 32 <= diseno.largoCabecera && diseno.cabecera[d] != '\r'; d += 32) {
        const char* descriptor = diseno.cabecera.data() + d;
        Campo campo;
        campo.nombre.assign(descriptor, strnlen(descriptor, 11));
        campo.tipo = descriptor[11];
        campo.posicion = posicion;
        campo.largo = static_cast<unsigned char>(descriptor[16]);
        posicion += campo.largo;
        diseno.campos.push_back(std::move(campo));
    }
    return posicion <= diseno.largoRegistro;
}

/// One field decoded as a verification must see it: a number parsed, a date's digits taken, a
/// text trimmed. Returns something that depends on every byte, so nothing is skipped.
std::uint64_t Decodificar(const char* bytes, const Campo& campo) {
    std::size_t inicio = 0;
    std::size_t fin = campo.largo;
    while (inicio < fin && bytes[inicio] == ' ') ++inicio;
    while (fin > inicio && bytes[fin - 1] == ' ') --fin;
    // Numbers look only at the minus sign, digits and the point; escala becomes 1 at the point and
    // grows tenfold per later digit, so " 1.25" gives valor 125 and escala 100, that is 1.25,
    // returned truncated to 1.
    if (campo.tipo == 'N' || campo.tipo == 'F') {
        double valor = 0;
        double escala = 0;
        bool negativo = false;
        for (std::size_t i = inicio; i < fin; ++i) {
            const char c = bytes[i];
            if (c == '-') {
                negativo = true;
            } else if (c == '.') {
                escala = 1;
            } else if (c >= '0' && c <= '9') {
                valor = valor * 10 + (c - '0');
                if (escala > 0) escala *= 10;
            }
        }
        if (escala > 0) valor /= escala;
        return static_cast<std::uint64_t>(negativo ? -valor : valor);
    }
    // Dates fold their trimmed bytes into one decimal number, so the digits 1, 2, 3 give 123.
    if (campo.tipo == 'D') {
        std::uint64_t fecha = 0;
        for (std::size_t i = inicio; i < fin; ++i) fecha = fecha * 10 + static_cast<unsigned>(bytes[i] - '0');
        return fecha;
    }
    // Any other type returns its trimmed length plus the sum of its bytes, so "AB" gives 2 + 65 +
    // 66 = 133.
    std::uint64_t suma = fin - inicio;
    for (std::size_t i = inicio; i < fin; ++i) suma += static_cast<unsigned char>(bytes[i]);
    return suma;
}

/// Where each field of the final record takes its bytes from the source record (or blanks).
struct Copia {
    std::size_t destino = 0;
    std::size_t origen = 0;
    std::size_t largo = 0;
};

// For each final field, finds the source field with the same name and copies the shorter of the
// two lengths; final fields with no namesake get no entry and keep the blanks MedirPiso fills in.
std::vector<Copia> Copias(const Diseno& origen, const Diseno& final) {
    std::vector<Copia> copias;
    for (const auto& campo : final.campos) {
        const auto fuente = std::find_if(origen.campos.begin(), origen.campos.end(),
                                         [&campo](const Campo& c) { return c.nombre == campo.nombre; });
        if (fuente != origen.campos.end())
            copias.push_back({campo.posicion, fuente->posicion, std::min(campo.largo, fuente->largo)});
    }
    return copias;
}

/// Deflates a file at the archive's level (1), as a ZIP entry's raw stream.
bool Comprimir(const fs::path& archivo, std::uint64_t& comprimidos) {
    std::ifstream entrada(archivo, std::ios::binary);
    if (!entrada) return false;
    z_stream flujo{};
    // Negative window bits make a raw deflate stream with no zlib header or trailer; level 1,
    // memory level 8.
    if (deflateInit2(&flujo, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    std::vector<unsigned char> dentro(kBloque);
    std::vector<unsigned char> fuera(kBloque);
    bool ok = true;
    int accion = Z_NO_FLUSH;
    do {
        entrada.read(reinterpret_cast<char*>(dentro.data()), static_cast<std::streamsize>(dentro.size()));
        flujo.next_in = dentro.data();
        flujo.avail_in = static_cast<uInt>(entrada.gcount());
        // The read that reaches end of file is passed with Z_FINISH, so even an empty file ends
        // its stream.
        accion = entrada.eof() ? Z_FINISH : Z_NO_FLUSH;
        // Output is drained in 64 KiB pieces until deflate leaves room; the bytes are dropped and
        // only their count is added to comprimidos, which this function never resets.
        do {
            flujo.next_out = fuera.data();
            flujo.avail_out = static_cast<uInt>(fuera.size());
            if (deflate(&flujo, accion) == Z_STREAM_ERROR) ok = false;
            comprimidos += fuera.size() - flujo.avail_out;
        } while (ok && flujo.avail_out == 0);
    } while (ok && accion != Z_FINISH);
    deflateEnd(&flujo);
    return ok;
}

}  // namespace

// Adds to tiempo's lectura, escritura, registros and bytesComprimidos but assigns compresion, so a
// caller wanting one run's figures passes a fresh TiempoPiso.
bool MedirPiso(const fs::path& datos, const fs::path& programa, const fs::path& trabajo, TiempoPiso& tiempo,
               std::string& error) {
    struct Par {
        const char* origen;
        const char* final;
    };
    constexpr std::array<Par, 4> kPares = {{{"DATOSEMP.DBF", "DEMFINAL.DBF"},
                                            {"AFILIADO.DBF", "AFIFINAL.DBF"},
                                            {"REVISTA.DBF", "REVFINAL.DBF"},
                                            {"SALARIO.DBF", "SALFINAL.DBF"}}};
    fs::create_directories(trabajo);
    std::uint64_t suma = 0;
    for (const auto& par : kPares) {
        std::ifstream modelo(programa / par.final, std::ios::binary);
        std::ifstream entrada(datos / par.origen, std::ios::binary);
        Diseno final;
        Diseno origen;
        if (!LeerDiseno(modelo, final) || !LeerDiseno(entrada, origen)) {
            error = std::string("no se pudo leer ") + par.origen + " o " + par.final;
            return false;
        }
        const auto copias = Copias(origen, final);
        std::ofstream salida(trabajo / par.final, std::ios::binary | std::ios::trunc);
        std::string cabecera = final.cabecera;
        // The model's header is kept, but its record count is replaced with the source's, so the
        // header matches the records written below.
        std::memcpy(cabecera.data() + 4, &origen.registros, sizeof origen.registros);
        salida.write(cabecera.data(), static_cast<std::streamsize>(cabecera.size()));

        // Records per block, at least one: with 300-byte records, 65536 / 300 gives 218 records,
        // or 65,400 bytes per read.
        const std::size_t porBloque = std::max<std::size_t>(1, kBloque / origen.largoRegistro);
        std::vector<char> bloque(porBloque * origen.largoRegistro);
        std::vector<char> escrito(porBloque * final.largoRegistro);
        std::uint32_t restantes = origen.registros;
        while (restantes > 0) {
            const std::size_t cuantos = std::min<std::size_t>(restantes, porBloque);
            auto inicio = Reloj::now();
            // The stream already sits at the first record, so a failed read means fewer records
            // than the header claims.
            if (!entrada.read(bloque.data(), static_cast<std::streamsize>(cuantos * origen.largoRegistro))) {
                error = std::string(par.origen) + " está cortado";
                return false;
            }
            // Every field read once, decoded by its type.
            for (std::size_t r = 0; r < cuantos; ++r) {
                const char* registro = bloque.data() + r * origen.largoRegistro;
                for (const auto& campo : origen.campos) suma += Decodificar(registro + campo.posicion, campo);
            }
            auto fin = Reloj::now();
            tiempo.lectura += Segundos(inicio, fin);
            inicio = fin;
            // Blanking the whole batch first leaves the deletion flag and unmatched final fields
            // as spaces.
            std::fill(escrito.begin(), escrito.end(), ' ');
            for (std::size_t r = 0; r < cuantos; ++r) {
                const char* fuente = bloque.data() + r * origen.largoRegistro;
                char* destino = escrito.data() + r * final.largoRegistro;
                for (const auto& copia : copias)
                    std::memcpy(destino + copia.destino, fuente + copia.origen, copia.largo);
            }
            salida.write(escrito.data(), static_cast<std::streamsize>(cuantos * final.largoRegistro));
            tiempo.escritura += Segundos(inicio, Reloj::now());
            restantes -= static_cast<std::uint32_t>(cuantos);
            tiempo.registros += cuantos;
        }
        const auto inicio = Reloj::now();
        // The 0x1A byte ends the table as dBase files end; this byte and the close are counted as
        // writing time.
        salida.put('\x1a');
        salida.close();
        // Checking after close also catches failures while flushing buffered writes.
        if (!salida) {
            error = std::string("no se pudo escribir ") + par.final;
            return false;
        }
        tiempo.escritura += Segundos(inicio, Reloj::now());
    }
    // One timer covers deflating all four files, and it starts only once every table is closed.
    const auto inicio = Reloj::now();
    for (const auto& par : kPares)
        if (!Comprimir(trabajo / par.final, tiempo.bytesComprimidos)) {
            error = std::string("no se pudo comprimir ") + par.final;
            return false;
        }
    tiempo.compresion = Segundos(inicio, Reloj::now());
    // The sum keeps the reading from being optimised away.
    return suma > 0 || tiempo.registros == 0;
}

}  // namespace teso::bench
