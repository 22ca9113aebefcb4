// One run at a time per program folder and outputs that appear together or not at all, tried
// with real tesodj processes: a second run while one works, runs killed at several points
// and the run after them, and an interrupted publication completed at the next start.
#include "GeneradorNomina.h"
#include "declaration/ClaveArchivo.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/ProcesoTesodj.h"
#include "support/PruebasZip.h"
#include "support/Tesodj.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

namespace teso {
namespace {

using prueba::Citar;

/// The record count in the header of a dBase table's bytes; -1 when too short.
long CantidadEnCabecera(const std::string& bytes) {
    if (bytes.size() < 8) return -1;
    const auto b = [&bytes](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    return static_cast<long>(b(4) | (b(5) << 8) | (b(6) << 16) | (b(7) << 24));
}

/// Every file under `carpeta` whose name ends in a temporary suffix of an atomic write.
std::vector<std::string> Temporales(const std::filesystem::path& carpeta) {
    std::vector<std::string> hallados;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta))
        if (e.path().filename().string().find(".tmp") != std::string::npos) hallados.push_back(e.path().string());
    return hallados;
}

/// Holds a run before it moves its outputs into place, with every output written: a pipe
/// stands where the run writes its list of moves, and opening a pipe for writing waits for a
/// reader. `Soltar` opens the reading end (kept open until the end, so the run's list has
/// somewhere to go) and the run goes on. Without the hold a fast run may publish between two
/// looks at its folders.
class PublicacionRetenida {
public:
    /// Put once the run's start has cleaned the working folder, which would remove the pipe.
    explicit PublicacionRetenida(const std::filesystem::path& programa)
        : lista_(programa / "TRABAJO" / "PUBLICAR.LST.tmp"), puesta_(mkfifo(lista_.c_str(), S_IRUSR | S_IWUSR) == 0) {}
    ~PublicacionRetenida() {
        if (lectura_ >= 0) close(lectura_);
    }
    PublicacionRetenida(const PublicacionRetenida&) = delete;
    PublicacionRetenida& operator=(const PublicacionRetenida&) = delete;

    [[nodiscard]] bool Puesta() const { return puesta_; }
    [[nodiscard]] bool Soltar() {
        lectura_ = open(lista_.c_str(), O_RDONLY | O_NONBLOCK);
        return lectura_ >= 0;
    }

private:
    std::filesystem::path lista_;
    bool puesta_;
    int lectura_ = -1;
};

class CorridaUnica : public ::testing::Test {
protected:
    prueba::CarpetaTemporal raiz;
    std::filesystem::path programa = raiz.Sub("programa");
    std::filesystem::path datos = raiz.Sub("datos");
    bench::ResumenNomina nomina;

    void SetUp() override {
        prueba::PrepararCarpetaPrograma(programa);
        Registrar(programa);
    }

    void Registrar(const std::filesystem::path& carpetaPrograma) {
        const auto r = prueba::CorrerTesodj(
            "empleador P60004 'MUNICIPALIDAD DE EJEMPLO' 'AV. SAN MARTIN 1250' "
            "'VILLA EJEMPLO' 6300 " +
                bench::CuitPorDefecto("P60004"),
            carpetaPrograma, raiz.Ruta());
        ASSERT_EQ(r.codigo, 0) << r.errores;
    }

    /// A payroll large enough that a run lasts a while.
    void Generar(long agentes) {
        bench::OpcionesNomina opciones;
        opciones.agentes = agentes;
        std::string error;
        ASSERT_TRUE(bench::GenerarNomina(datos, opciones, nomina, error)) << error;
    }

    std::vector<std::string> Verificar() const { return {"verificar", datos.string(), "--ddjj", "3", "--mes", "1"}; }

    /// Waits until a file matching `patron` stands in `carpeta` (or the process ended).
    static bool EsperarArchivo(prueba::ProcesoTesodj& proceso, const std::filesystem::path& carpeta,
                               const std::string& sufijo) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < limite && proceso.Vivo()) {
            std::error_code ec;
            for (std::filesystem::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
                const std::string nombre = it->path().filename().string();
                if (nombre.size() >= sufijo.size() &&
                    nombre.compare(nombre.size() - sufijo.size(), sufijo.size(), sufijo) == 0)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    /// The archive of `carpetaPrograma` holds the four final tables with the payroll's counts.
    void ComprobarArchivo(const std::filesystem::path& carpetaPrograma) const {
        const auto zips = prueba::NombresEn(carpetaPrograma / "ENVIOS");
        std::vector<std::string> archivos;
        for (const auto& n : zips)
            if (n.size() > 4 && n.substr(n.size() - 4) == ".ZIP") archivos.push_back(n);
        ASSERT_EQ(archivos.size(), 1U);
        const auto zip = carpetaPrograma / "ENVIOS" / archivos[0];
        const std::string clave = ClaveArchivo(archivos[0].substr(7, 4));
        ASSERT_TRUE(prueba::SieteZipPrueba(zip, clave));
        const std::pair<const char*, long> esperadas[] = {{"DEMFINAL.DBF", 1},
                                                          {"AFIFINAL.DBF", nomina.registrosAfiliado},
                                                          {"REVFINAL.DBF", nomina.registrosRevista},
                                                          {"SALFINAL.DBF", nomina.registrosSalario}};
        for (const auto& [tabla, cantidad] : esperadas) {
            const auto bytes = prueba::Capturar("7z e -so -p" + Citar(clave) + " " + Citar(zip.string()) + " " + tabla +
                                                " 2>/dev/null </dev/null");
            EXPECT_EQ(CantidadEnCabecera(bytes.texto), cantidad) << tabla;
        }
        // The declaration of that archive stands beside it, and only it.
        const auto declaraciones = prueba::NombresEn(carpetaPrograma / "REPORTES_OK");
        ASSERT_EQ(declaraciones.size(), 1U);
        EXPECT_EQ(declaraciones[0].substr(9, 4), archivos[0].substr(7, 4));
    }
};

TEST_F(CorridaUnica, UnaSegundaCorridaSeRechazaYNoCambiaNada) {
    Generar(8000);
    prueba::ProcesoTesodj primera(Verificar(), programa, raiz.Ruta());
    ASSERT_TRUE(primera.Iniciado());
    // The first run is in stage 1 once its report is being written; it is then held with its
    // declaration written.
    ASSERT_TRUE(EsperarArchivo(primera, programa / "REPORTES_ERR", ".tmp")) << primera.Errores();
    PublicacionRetenida retenida(programa);
    ASSERT_TRUE(retenida.Puesta());
    ASSERT_TRUE(EsperarArchivo(primera, programa / "TRABAJO", ".DJ")) << primera.Errores();

    const auto segunda =
        prueba::CorrerTesodj("verificar " + Citar(datos.string()) + " --ddjj 4 --mes 1", programa, raiz.Ruta());
    EXPECT_EQ(segunda.codigo, 2) << segunda.errores;
    EXPECT_NE(segunda.errores.find("YA HAY UNA VERIFICACION EN CURSO"), std::string::npos) << segunda.errores;
    EXPECT_EQ(segunda.salida, "");

    ASSERT_TRUE(retenida.Soltar());
    ASSERT_EQ(primera.Esperar(), 0) << primera.Errores();
    ComprobarArchivo(programa);
    EXPECT_TRUE(prueba::NombresEn(programa / "REPORTES_ERR").empty());
}

TEST_F(CorridaUnica, CarpetasDeProgramaDistintasSobreLosMismosDatos) {
    Generar(5000);
    const auto otro = raiz.Sub("otro");
    prueba::PrepararCarpetaPrograma(otro);
    Registrar(otro);
    prueba::ProcesoTesodj a(Verificar(), programa, raiz.Ruta());
    prueba::ProcesoTesodj b(Verificar(), otro, raiz.Ruta());
    EXPECT_EQ(a.Esperar(), 0) << a.Errores();
    EXPECT_EQ(b.Esperar(), 0) << b.Errores();
    ComprobarArchivo(programa);
    ComprobarArchivo(otro);
}

struct PuntoDeCorte {
    const char* nombre;
    const char* carpeta;              ///< under the program folder
    const char* sufijo;               ///< the run is killed once a file with this ending appears there
    bool retenerPublicacion = false;  ///< the run is held before it publishes its outputs
};

class CorridaMatada : public CorridaUnica, public ::testing::WithParamInterface<PuntoDeCorte> {};

TEST_P(CorridaMatada, NoDejaSalidasYLaSiguienteCorridaTerminaLimpia) {
    Generar(8000);
    {
        prueba::ProcesoTesodj corrida(Verificar(), programa, raiz.Ruta());
        std::optional<PublicacionRetenida> retenida;
        if (GetParam().retenerPublicacion) {
            ASSERT_TRUE(EsperarArchivo(corrida, programa / "REPORTES_ERR", ".ERR.tmp")) << corrida.Errores();
            ASSERT_TRUE(retenida.emplace(programa).Puesta());
        }
        ASSERT_TRUE(EsperarArchivo(corrida, programa / GetParam().carpeta, GetParam().sufijo)) << corrida.Errores();
        corrida.Matar();
    }
    // Whatever the kill left, nothing stands as a finished output.
    EXPECT_TRUE(prueba::NombresEn(programa / "REPORTES_OK").empty());
    for (const auto& n : prueba::NombresEn(programa / "ENVIOS")) EXPECT_EQ(n.find(".ZIP"), std::string::npos) << n;

    // The next start removes the leftovers; the next run ends clean (bounded: a pipe left
    // where the list of moves goes would hold it for ever).
    const auto r = prueba::CorrerTesodj("verificar " + Citar(datos.string()) + " --ddjj 3 --mes 1", programa,
                                        raiz.Ruta(), "timeout 120 ");
    ASSERT_EQ(r.codigo, 0) << r.errores;
    ComprobarArchivo(programa);
    EXPECT_TRUE(Temporales(programa).empty()) << Temporales(programa)[0];
    EXPECT_TRUE(prueba::NombresEn(programa / "TRABAJO").empty());
}

INSTANTIATE_TEST_SUITE_P(Puntos, CorridaMatada,
                         ::testing::Values(PuntoDeCorte{"EnLaEtapa1", "REPORTES_ERR", ".ERR.tmp"},
                                           PuntoDeCorte{"ConLaDeclaracionEscrita", "TRABAJO", ".DJ", true},
                                           PuntoDeCorte{"MientrasSeComprime", "TRABAJO", "FINAL.DBF"}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_F(CorridaUnica, UnaPublicacionInterrumpidaSeCompletaAlIniciar) {
    // A run killed between the moves of its outputs: the archive is in place, the declaration
    // and the list of moves are still in the working folder.
    const auto trabajo = programa / "TRABAJO";
    prueba::EscribirArchivo(trabajo / "P60004_NV7865_1202_OA.DJ", "declaracion");
    prueba::EscribirArchivo(programa / "ENVIOS" / "P60004_7865_122002_OA.ZIP", "archivo");
    prueba::EscribirArchivo(trabajo / "PUBLICAR.LST",
                            "TRABAJO/P60004_7865_122002_OA.ZIP\nENVIOS/P60004_7865_122002_OA.ZIP\n"
                            "TRABAJO/P60004_NV7865_1202_OA.DJ\nREPORTES_OK/P60004_NV7865_1202_OA.DJ\n");
    prueba::EscribirArchivo(programa / "REPORTES_ERR" / "P60004_000301_1202_OA.ERR.tmp", "a medias");

    // Any command starts by completing it.
    const auto r = prueba::CorrerTesodj("mostrar NINGUNO.DJ", programa, raiz.Ruta());
    EXPECT_NE(r.codigo, 0);
    EXPECT_EQ(prueba::LeerArchivo(programa / "REPORTES_OK" / "P60004_NV7865_1202_OA.DJ"), "declaracion");
    EXPECT_EQ(prueba::LeerArchivo(programa / "ENVIOS" / "P60004_7865_122002_OA.ZIP"), "archivo");
    EXPECT_TRUE(prueba::NombresEn(trabajo).empty());
    EXPECT_TRUE(Temporales(programa).empty());
}

}  // namespace
}  // namespace teso
