// bench_tablas: how long the table layer takes over a large SALARIO, against a plain read of
// the same file. Generates a payroll (50,000 agents x 2 posts x 3 rows = 300,000 SALARIO rows
// by default) in a temporary folder, then times:
//   a) reading the file's bytes, and walking every field of every record with the mapped
//      reader (the floor for anything built on it);
//   b) a table-type record set walked in file order, every field read by name;
//   c) the same walk in the order of the index INDSALA (TIPODOC, NRODOC, CODCEMP), after
//      CREATE INDEX, as the declaration build walks it;
//   d) the grouping statement that fills APPTRANS, run from a second folder on the
//      SALARIO of the first through an IN clause;
// and the peak memory of the process after each step.
#include "GeneradorNomina.h"

#include "cli/DialogosConsola.h"

#include "common/Dialogos.h"
#include "common/Texto.h"
#include "data/Apertura.h"
#include "data/ArchivoDbf.h"
#include "data/TokenizadorSql.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

/// A temporary folder removed with its contents at the end.
class Temporal {
public:
    Temporal() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "bench_tablas_XXXXXX").string();
        if (::mkdtemp(plantilla.data()) != nullptr) ruta_ = plantilla;
    }
    ~Temporal() {
        std::error_code ec;
        if (!ruta_.empty()) std::filesystem::remove_all(ruta_, ec);
    }
    Temporal(const Temporal&) = delete;
    Temporal& operator=(const Temporal&) = delete;
    [[nodiscard]] const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

long PicoMemoriaKb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

struct Fila {
    std::string paso;
    double segundos = 0;
    long registros = 0;
    long picoKb = 0;
};

/// Runs a step, times it and notes the peak memory after it.
void Medir(std::vector<Fila>& filas, const std::string& paso, const std::function<long()>& cuerpo) {
    const auto inicio = Reloj::now();
    const long registros = cuerpo();
    const std::chrono::duration<double> duracion = Reloj::now() - inicio;
    filas.push_back({paso, duracion.count(), registros, PicoMemoriaKb()});
    std::fprintf(stderr, "  %-44s %8.3f s\n", paso.c_str(), duracion.count());
}

/// Reads every field of every record of the current record set by name; the sum of the
/// numbers and text lengths keeps the reads from being optimized away.
long Recorrer(teso::Registros& r, double& control) {
    std::vector<std::string> nombres;
    for (const auto& campo : r.Campos()) nombres.push_back(campo.nombre);
    long registros = 0;
    for (r.MoverPrimero(); !r.AlFinal(); r.MoverSiguiente()) {
        for (const auto& nombre : nombres) {
            const teso::Valor v = r.Campo(nombre);
            control += v.EsNumero() ? v.Numero() : static_cast<double>(v.Texto().size());
        }
        ++registros;
    }
    return registros;
}

bool Ok(teso::Apertura& base, const std::string& que) {
    if (base.NroError() == 0) return true;
    std::cerr << "bench_tablas: " << que << ": " << teso::texto::AUtf8(base.DescError()) << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    teso::bench::OpcionesNomina opciones;
    opciones.agentes = 50'000;
    opciones.cargosPorAgente = 2;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opcion = argv[i];
        if (opcion == "--agentes")
            opciones.agentes = std::atol(argv[i + 1]);
        else if (opcion == "--cargos")
            opciones.cargosPorAgente = std::atoi(argv[i + 1]);
        else {
            std::cerr << "Uso: bench_tablas [--agentes N] [--cargos K]\n";
            return 2;
        }
    }

    Temporal temporal;
    if (temporal.Ruta().empty()) {
        std::cerr << "bench_tablas: no se puede crear una carpeta temporal\n";
        return 1;
    }
    const auto datos = temporal.Ruta() / "datos";
    const auto programa = temporal.Ruta() / "programa";
    std::filesystem::create_directories(programa);
    const auto salario = datos / "SALARIO.DBF";

    std::vector<Fila> filas;
    double control = 0;
    bool bien = true;
    teso::DialogosConsola dialogos;

    std::cerr << "bench_tablas: " << opciones.agentes << " agentes x " << opciones.cargosPorAgente
              << " cargos x 3 filas\n";
    Medir(filas, "generar la nomina (4 tablas)", [&] {
        teso::bench::ResumenNomina resumen;
        std::string error;
        if (!teso::bench::GenerarNomina(datos, opciones, resumen, error)) {
            std::cerr << "bench_tablas: " << teso::texto::AUtf8(error) << "\n";
            bien = false;
        }
        return resumen.registrosSalario;
    });
    if (!bien) return 1;
    const auto bytes = static_cast<double>(std::filesystem::file_size(salario));

    Medir(filas, "a) leer los bytes de SALARIO.DBF", [&] {
        std::ifstream archivo(salario, std::ios::binary);
        std::string contenido(static_cast<std::size_t>(bytes), '\0');
        archivo.read(contenido.data(), static_cast<std::streamsize>(contenido.size()));
        control += static_cast<double>(archivo.gcount()) + static_cast<double>(contenido.back());
        return 0L;
    });
    Medir(filas, "a2) ArchivoDbf: Leer cada campo", [&] {
        std::string error;
        const auto tabla = teso::ArchivoDbf::Abrir(salario, error);
        if (!tabla) return 0L;
        for (std::uint32_t r = 0; r < tabla->CantidadRegistros(); ++r) {
            if (tabla->Borrado(r)) continue;
            for (std::size_t c = 0; c < tabla->Campos().size(); ++c) {
                const teso::Valor v = tabla->Leer(r, c);
                control += v.EsNumero() ? v.Numero() : static_cast<double>(v.Texto().size());
            }
        }
        return static_cast<long>(tabla->CantidadRegistros());
    });

    teso::Apertura base(dialogos);
    base.BaseDBF(datos.string());
    bien = bien && Ok(base, "abrir la carpeta");
    Medir(filas, "b) TablaDBF SALARIO, cada campo por nombre", [&] {
        base.TablaDBF("SALARIO");
        if (!Ok(base, "abrir SALARIO")) return 0L;
        return Recorrer(*base.reg(), control);
    });
    Medir(filas, "c1) CREATE INDEX INDSALA", [&] {
        base.Ejecutar("CREATE INDEX INDSALA ON [SALARIO.DBF] ([TIPODOC],[NRODOC],[CODCEMP])");
        bien = bien && Ok(base, "CREATE INDEX");
        return 0L;
    });
    Medir(filas, "c2) TablaDBF + Indice INDSALA", [&] {
        base.TablaDBF("SALARIO");
        base.Indice("INDSALA");
        bien = bien && Ok(base, "Indice INDSALA");
        return 0L;
    });
    Medir(filas, "c3) recorrido en orden INDSALA", [&] {
        if (base.reg() == nullptr) return 0L;
        return Recorrer(*base.reg(), control);
    });
    base.CerrarBase();

    teso::Apertura trans(dialogos);
    trans.BaseDBF(programa.string());
    bien = bien && Ok(trans, "abrir la carpeta del programa");
    Medir(filas, "d) APPTRANS: CREATE TABLE + INSERT..GROUP BY", [&] {
        trans.Ejecutar(
            "CREATE TABLE [APPTRANS.DBF] (TIPODOC DOUBLE, NRODOC DOUBLE, NCARGO DOUBLE, "
            "ECPREV DOUBLE, TRSA DOUBLE, CLIQ DOUBLE, CANTREG DOUBLE);");
        if (!Ok(trans, "CREATE TABLE APPTRANS")) return 0L;
        trans.Ejecutar(
            "INSERT INTO [APPTRANS.DBF] SELECT TIPODOC, NRODOC, NCARGO, VAL(ENCPREV) AS ECPREV, "
            "SUM(IMPORTE*ABS(CINT(TIPCONC='RSA'))) AS TRSA, SUM(ABS(CINT(TIPCONC='LIQ'))) AS CLIQ, "
            "COUNT(*) AS CANTREG FROM [SALARIO.DBF] IN " +
            teso::LiteralSql(datos.string() + "/") + " 'DBASE IV;' " +
            "GROUP BY TIPODOC, NRODOC, NCARGO, VAL(ENCPREV);");
        bien = bien && Ok(trans, "INSERT APPTRANS");
        return trans.Registros_Afectados();
    });
    trans.CerrarBase();

    const double base_a = filas[1].segundos;
    std::printf("\nSALARIO: %ld registros, %.1f MB\n\n", filas[0].registros, bytes / 1e6);
    std::printf("%-46s %10s %12s %12s %10s\n", "paso", "segundos", "registros", "veces a)", "pico MB");
    for (const auto& f : filas)
        std::printf("%-46s %10.3f %12ld %12.1f %10.1f\n", f.paso.c_str(), f.segundos, f.registros,
                    base_a > 0 ? f.segundos / base_a : 0.0, static_cast<double>(f.picoKb) / 1024.0);
    std::printf("\n(control %.0f)\n", control);
    return bien ? 0 : 1;
}
