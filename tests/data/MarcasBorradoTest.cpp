// A table opened again by a database lists its live records from what it learnt the first
// time, and only while the file is the same: marks written since, records added, or another
// file put in its place are read from the file again.
#include "data/Apertura.h"
#include "data/BaseDbf.h"
#include "data/MarcasBorrado.h"
#include "data/RegistrosTabla.h"
#include "support/CarpetaTemporal.h"
#include "support/DialogosGuionados.h"
#include "support/TablaPrueba.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace teso {
namespace {

const std::vector<CampoDbf> kCampos = {{"ORDEN", 'N', 8, 0, 0}};

std::vector<prueba::Fila> Filas(int cantidad) {
    std::vector<prueba::Fila> filas;
    for (int i = 0; i < cantidad; ++i) filas.push_back({{"ORDEN", Valor(static_cast<double>(i))}});
    return filas;
}

/// Dates the file an hour back, as the tables of a payroll folder are.
void Envejecer(const std::filesystem::path& ruta) {
    std::filesystem::last_write_time(ruta, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

/// Whether `marcas` lists `ruta` as it stands now.
bool Conocida(const MarcasBorrado& marcas, const std::filesystem::path& ruta) {
    std::string error;
    const auto archivo = ArchivoDbf::Abrir(ruta, error);
    std::vector<std::uint32_t> registros;
    return archivo && marcas.Listar(*archivo, registros);
}

/// The ORDEN of every record a fresh opening walks, with `marcas` or without.
std::vector<double> Ordenes(const std::filesystem::path& ruta, MarcasBorrado* marcas) {
    std::string error;
    auto tabla = RegistrosTabla::Abrir(ruta, error, nullptr, marcas);
    EXPECT_TRUE(tabla) << error;
    std::vector<double> ordenes;
    if (!tabla) return ordenes;
    for (tabla->MoverPrimero(); !tabla->AlFinal(); tabla->MoverSiguiente())
        ordenes.push_back(tabla->Campo("ORDEN").Numero());
    return ordenes;
}

/// Writes the deletion mark of record `registro` in place (the file keeps its size).
void Marcar(const std::filesystem::path& ruta, std::uint32_t registro, char marca) {
    std::string bytes = prueba::LeerArchivo(ruta);
    const std::size_t encabezado = static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8U);
    const std::size_t largo = static_cast<unsigned char>(bytes[10]) | (static_cast<unsigned char>(bytes[11]) << 8U);
    bytes[encabezado + registro * largo] = marca;
    prueba::EscribirArchivo(ruta, bytes);
}

TEST(MarcasBorrado, UnaTablaReabiertaListaSusRegistrosComoElArchivo) {
    prueba::CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "T.DBF";
    const auto otra = carpeta.Ruta() / "OTRA.DBF";
    prueba::CrearTabla(ruta, kCampos, Filas(5000), {0, 17, 2500, 4999});
    prueba::CrearTabla(otra, kCampos, Filas(3000), {1});
    MarcasBorrado marcas;

    const struct {
        const char* caso;
        bool cambia;  ///< the file is another after it
        std::function<void()> cambiar;
    } casos[] = {
        {"sin cambios", false, [] {}},
        {"otra tabla entre medio", false, [&] { Ordenes(otra, &marcas); }},
        {"una marca puesta", true, [&] { Marcar(ruta, 40, '*'); }},
        {"una marca quitada", true, [&] { Marcar(ruta, 17, ' '); }},
        {"otra tabla en su lugar", true,
         [&] {
             prueba::CrearTabla(ruta, kCampos, Filas(4000), {3999, 5});
         }},
        {"otra tabla copiada encima", true,
         [&] { std::filesystem::copy_file(otra, ruta, std::filesystem::copy_options::overwrite_existing); }},
        {"sin ninguna marca", true, [&] { prueba::CrearTabla(ruta, kCampos, Filas(4000)); }},
    };
    for (const auto& caso : casos) {
        Envejecer(ruta);
        Envejecer(otra);
        Ordenes(ruta, &marcas);  // learnt
        ASSERT_TRUE(Conocida(marcas, ruta)) << caso.caso;
        caso.cambiar();
        EXPECT_EQ(Conocida(marcas, ruta), !caso.cambia) << caso.caso;
        EXPECT_EQ(Ordenes(ruta, &marcas), Ordenes(ruta, nullptr)) << caso.caso;
    }
    // A table written a moment ago is listed from its file every time.
    prueba::CrearTabla(ruta, kCampos, Filas(10), {3});
    Ordenes(ruta, &marcas);
    EXPECT_FALSE(Conocida(marcas, ruta));
}

TEST(MarcasBorrado, LaBaseRecuerdaLasTablasQueAbrePorNombre) {
    prueba::CarpetaTemporal carpeta;
    prueba::CrearTabla(carpeta.Ruta() / "T.DBF", kCampos, Filas(300), {7, 8});
    Envejecer(carpeta.Ruta() / "T.DBF");
    ResultadoMotor resultado;
    auto base = BaseDbf::Abrir(carpeta.Ruta().string(), resultado);
    ASSERT_TRUE(base) << resultado.descripcion;
    for (int vez = 0; vez < 3; ++vez) {
        if (vez == 2) Marcar(carpeta.Ruta() / "T.DBF", 9, '*');
        auto tabla = base->AbrirTabla("T", resultado);
        ASSERT_TRUE(tabla) << resultado.descripcion;
        long cuenta = 0;
        for (tabla->MoverPrimero(); !tabla->AlFinal(); tabla->MoverSiguiente()) ++cuenta;
        EXPECT_EQ(cuenta, vez == 2 ? 297 : 298) << "vez " << vez;
    }
}

TEST(MarcasBorrado, LasBasesQueLaCompartenLaEnsenanYLaLeenDesdeVariosHilos) {
    prueba::CarpetaTemporal carpeta;
    const auto ruta = carpeta.Ruta() / "T.DBF";
    prueba::CrearTabla(ruta, kCampos, Filas(3000), {0, 1200, 2999});
    Envejecer(ruta);
    const auto cuenta = [&carpeta](const std::shared_ptr<MarcasBorrado>& marcas) {
        prueba::DialogosGuionados dialogos;
        Apertura base(dialogos);
        if (marcas) base.CompartirMarcas(marcas);
        base.BaseDBF(carpeta.Ruta().string());
        base.TablaDBF("T");
        if (!base.Apertura_Ok()) return -1L;
        long vivos = 0;
        for (base.reg()->MoverPrimero(); !base.reg()->AlFinal(); base.reg()->MoverSiguiente()) ++vivos;
        return vivos;
    };

    // A database with its own memory teaches nothing to the run's.
    const auto marcas = std::make_shared<MarcasBorrado>();
    EXPECT_EQ(cuenta(nullptr), 2997);
    EXPECT_FALSE(Conocida(*marcas, ruta));
    // One that shares it does, and the databases of other threads list from it.
    EXPECT_EQ(cuenta(marcas), 2997);
    EXPECT_TRUE(Conocida(*marcas, ruta));
    std::vector<long> cuentas(4, 0);
    {
        std::vector<std::jthread> hilos;
        for (auto& c : cuentas) hilos.emplace_back([&c, &cuenta, &marcas] { c = cuenta(marcas); });
    }
    EXPECT_EQ(cuentas, std::vector<long>(4, 2997));
    // A mark written since is read from the file by every database that shares the memory.
    Marcar(ruta, 5, '*');
    Envejecer(ruta);
    EXPECT_EQ(cuenta(marcas), 2996);
    EXPECT_EQ(Ordenes(ruta, marcas.get()), Ordenes(ruta, nullptr));
}

}  // namespace
}  // namespace teso
