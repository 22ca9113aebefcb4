// The payroll folder belongs to the payroll program: a run reads it and writes nothing there,
// not even beside a production index of its own, and a folder that cannot be written verifies
// like one that can. Tried with real tesodj processes.
#include "GeneradorNomina.h"
#include "support/CarpetaTemporal.h"
#include "support/CorridaPrueba.h"
#include "support/PruebasZip.h"
#include "support/Tesodj.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>

namespace teso {
namespace {

using prueba::Citar;

/// What a folder holds: every file's bytes and modification time, by name.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> Foto(const std::filesystem::path& c) {
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> foto;
    for (const auto& e : std::filesystem::directory_iterator(c))
        foto[e.path().filename().string()] = {prueba::LeerArchivo(e.path()), e.last_write_time()};
    return foto;
}

class CarpetaDatos : public ::testing::Test {
protected:
    prueba::CarpetaTemporal raiz;
    std::filesystem::path programa = raiz.Sub("programa");
    std::filesystem::path datos = raiz.Sub("datos");

    void SetUp() override {
        prueba::PrepararCarpetaPrograma(programa);
        const auto r = prueba::CorrerTesodj(
            "empleador P60004 'MUNICIPALIDAD DE EJEMPLO' 'AV. SAN MARTIN 1250' "
            "'VILLA EJEMPLO' 6300 " +
                bench::CuitPorDefecto("P60004"),
            programa, raiz.Ruta());
        ASSERT_EQ(r.codigo, 0) << r.errores;
        bench::OpcionesNomina opciones;
        opciones.agentes = 20;
        bench::ResumenNomina nomina;
        std::string error;
        ASSERT_TRUE(bench::GenerarNomina(datos, opciones, nomina, error)) << error;
        // The payroll program's own production indexes, in a format that is not ours.
        std::string binario("\x02\x66\x0c\x0dINDSALA\0\0\0TIPODOC+NRODOC", 29);
        binario += std::string(512, '\0');
        prueba::EscribirArchivo(datos / "SALARIO.MDX", binario);
        prueba::EscribirArchivo(datos / "REVISTA.MDX", binario);
        prueba::EscribirArchivo(datos / "LEAME.TXT", "notas del liquidador\r\n");
    }

    [[nodiscard]] prueba::SalidaTesodj Verificar(const std::string& ddjj, const std::string& prefijo = "") const {
        return prueba::CorrerTesodj("verificar " + Citar(datos.string()) + " --ddjj " + ddjj + " --mes 1", programa,
                                    raiz.Ruta(), prefijo);
    }

    [[nodiscard]] long Archivos() const {
        long zips = 0;
        for (const auto& n : prueba::NombresEn(programa / "ENVIOS")) zips += n.ends_with(".ZIP") ? 1 : 0;
        return zips;
    }
};

TEST_F(CarpetaDatos, UnaCorridaNoCambiaNadaEnLaCarpetaDeDatos) {
    const auto antes = Foto(datos);
    for (const char* ddjj : {"3", "4"}) {  // a second run finds what the first one left
        const auto r = Verificar(ddjj);
        ASSERT_EQ(r.codigo, 0) << r.errores;
    }
    EXPECT_EQ(Archivos(), 2);
    const auto despues = Foto(datos);
    ASSERT_EQ(despues.size(), antes.size());
    for (const auto& [nombre, contenido] : antes) {
        ASSERT_EQ(despues.count(nombre), 1U) << nombre;
        EXPECT_EQ(despues.at(nombre).first, contenido.first) << nombre;
        EXPECT_EQ(despues.at(nombre).second, contenido.second) << nombre;
    }
}

TEST_F(CarpetaDatos, UnaCarpetaDeSoloLecturaSeVerificaIgual) {
    // Root writes past permission bits: tesodj then runs without that power, as any user does.
    const std::string sinPrivilegio =
        geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search,-fowner,-linux_immutable " : "";
    std::filesystem::permissions(datos, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                            std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                            std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    for (const auto& e : std::filesystem::directory_iterator(datos))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
    // The folder really refuses writes to the program as it will run.
    const auto prueba = prueba::Capturar(sinPrivilegio + "sh -c " +
                                         Citar("echo x > " + Citar((datos / "X").string()) + " && echo x >> " +
                                               Citar((datos / "SALARIO.MDX").string())) +
                                         " 2>/dev/null");
    const bool protegida = prueba.codigo != 0 && !std::filesystem::exists(datos / "X");
    if (!protegida) {
        std::filesystem::permissions(datos, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "no se puede quitar el permiso de escritura en este equipo";
    }
    const auto antes = Foto(datos);
    const auto r = Verificar("3", sinPrivilegio);
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(Archivos(), 1);
    EXPECT_EQ(Foto(datos), antes);
    std::filesystem::permissions(datos, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace teso
