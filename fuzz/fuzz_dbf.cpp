// libFuzzer target for the dBase reader: any bytes handed to it as a table file must either be
// refused with a description or read without a fault. Each input is written to an anonymous
// in-memory file and opened by its /proc path, so the reader maps it as it maps a real table:
//   1. ArchivoDbf::Abrir; when it opens, every field of every record is read (Leer, Crudo)
//      and every deletion mark asked;
//   2. RegistrosTabla::Abrir; when it opens, the record set is walked in file order reading
//      every field by name, its count taken, an index on its first fields selected and
//      searched, and one record appended and read back.
//
// With the environment variable TESO_FUZZ_SEMILLAS set to a folder, the program writes its
// seed tables there (tables of the four input layouts made by EscritorDbf, a few odd but
// sound ones, and the sample payroll's tables) and ends, without fuzzing: fuzz/run uses it to
// fill the corpus.
#include "ArchivoEnMemoria.h"
#include "common/Valor.h"
#include "data/ArchivoDbf.h"
#include "data/DisenoTablas.h"
#include "data/EscritorDbf.h"
#include "data/RegistrosTabla.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using teso::fuzz::ArchivoEnMemoria;

double Resumen(const teso::Valor& v) {
    if (v.EsNumero()) return v.Numero();
    if (v.EsFecha()) return static_cast<double>(v.FechaValor().anio);
    return static_cast<double>(v.Texto().size() + v.ComoTexto().size());
}

void LeerConArchivoDbf(const std::filesystem::path& ruta, double& control) {
    std::string error;
    const auto tabla = teso::ArchivoDbf::Abrir(ruta, error);
    if (!tabla) return;
    const auto& campos = tabla->Campos();
    for (std::uint32_t r = 0; r < tabla->CantidadRegistros(); ++r) {
        control += tabla->Borrado(r) ? 1 : 0;
        for (std::size_t c = 0; c < campos.size(); ++c) {
            control += Resumen(tabla->Leer(r, c));
            control += static_cast<double>(tabla->Crudo(r, c).size());
        }
    }
    for (const auto& campo : campos) control += tabla->IndiceCampo(campo.nombre);
}

void Recorrer(teso::Registros& registros, double& control) {
    for (registros.MoverPrimero(); !registros.AlFinal(); registros.MoverSiguiente())
        for (const auto& campo : registros.Campos()) control += Resumen(registros.Campo(campo.nombre));
}

void LeerConRegistrosTabla(const std::filesystem::path& ruta, double& control) {
    std::string error;
    const auto registros = teso::RegistrosTabla::Abrir(ruta, error);
    if (!registros) return;
    Recorrer(*registros, control);
    registros->MoverUltimo();
    control += static_cast<double>(registros->CuentaRegistros());
    registros->MoverPrimero();

    const auto& campos = registros->Campos();
    std::vector<std::string> clave;
    for (std::size_t i = 0; i < campos.size() && i < 2; ++i) clave.push_back(campos[i].nombre);
    if (registros->SeleccionarIndice(clave, error)) {
        std::vector<teso::Valor> buscada;
        if (!registros->AlFinal())
            for (const auto& nombre : clave) buscada.push_back(registros->Campo(nombre));
        else
            buscada.emplace_back(1.0);
        control += registros->Buscar(buscada) ? 1 : 0;
        const std::size_t marca = registros->Marca();
        Recorrer(*registros, control);
        registros->IrA(marca);
    }

    // One record appended through the record set, then everything read again.
    if (!campos.empty() && registros->AgregarNuevo()) {
        registros->Asignar(campos.front().nombre, teso::Valor("1"));
        if (registros->Grabar(error)) Recorrer(*registros, control);
    }
}

bool EscribirSemilla(const std::filesystem::path& ruta, const std::vector<teso::CampoDbf>& campos,
                     const std::vector<std::vector<teso::Valor>>& filas, bool ultimaBorrada = false) {
    std::string error;
    if (!teso::EscritorDbf::Crear(ruta, campos, error)) return false;
    auto escritor = teso::EscritorDbf::Abrir(ruta, error);
    if (!escritor) return false;
    for (std::size_t i = 0; i < filas.size(); ++i)
        if (!escritor->Agregar(filas[i], error, ultimaBorrada && i + 1 == filas.size())) return false;
    return escritor->Cerrar(error);
}

// Seeds: small tables the reader must read (the mutations start from sound files).
int EscribirSemillas(const std::filesystem::path& carpeta) {
    using teso::DisenoTablas;
    using teso::Fecha;
    using teso::Valor;
    std::filesystem::create_directories(carpeta);
    bool ok = true;
    ok &= EscribirSemilla(carpeta / "datosemp.dbf", DisenoTablas::CamposDbf(DisenoTablas::Datosemp()),
                          {{"P60004", "MUNICIPALIDAD", "CALLE 1", "LUGAR", "6300", "30500600043"}});
    ok &= EscribirSemilla(carpeta / "afiliado.dbf", DisenoTablas::CamposDbf(DisenoTablas::Afiliado()),
                          {{"P60004", 1, 12345678, "20123456786", "P\xC9REZ JUAN", "", "", "", Fecha{1960, 2, 29}, "1",
                            "M", "C", 3, "", 2},
                           {"P60004", 8.0, -5.5, {}, {}, {}, {}, {}, {}, "2", "f", {}, {}, {}, {}}},
                          true);
    ok &= EscribirSemilla(carpeta / "revista.dbf", DisenoTablas::CamposDbf(DisenoTablas::Revista()),
                          {{"P60004",
                            1,
                            12345678,
                            "123",
                            Fecha{1990, 3, 1},
                            Fecha{2002, 12, 31},
                            "01",
                            "01",
                            "P",
                            "S",
                            "A-1",
                            "\xD1"
                            "1",
                            "1234/98DC0567/02",
                            Fecha{1990, 3, 1},
                            30,
                            "M",
                            "N",
                            {},
                            {},
                            5,
                            0,
                            "N",
                            {},
                            {},
                            1}});
    ok &= EscribirSemilla(
        carpeta / "salario.dbf", DisenoTablas::CamposDbf(DisenoTablas::Salario(false)),
        {{"P60004", 1,          12345678, "123",           "P", "01",  "2002/12", 1,   "A",           "O",
          "SA2003", "A1B2C3D4", "RSA",    "SERV ANT 2003", 1,   15851, 70,        768, "01.00.00.20", 1},
         {"P60004", 1,     12345678, "123",    "P",           "01",  "2002/12",
          1,        "A",   "O",      "SA2003", "A1B2C3D5",    "LIQ", "LIQUIDO SERV ANT 2003",
          0,        15851, 70,       768,      "01.00.00.20", 1}});
    ok &= EscribirSemilla(
        carpeta / "salario_m.dbf", DisenoTablas::CamposDbf(DisenoTablas::Salario(true)),
        {{"M00001", 2, 1000, "9", "c", "05", "2002/12", 99, "A", "O", {}, "A1B2C3D4", "rsa", "SERV ANT 2003", -1, 2}});
    ok &= EscribirSemilla(carpeta / "vacia.dbf", {{"A", 'C', 1, 0, 0}}, {});
    ok &= EscribirSemilla(carpeta / "logico_float.dbf",
                          {{"L", 'L', 1, 0, 0}, {"F", 'F', 12, 4, 0}, {"D", 'D', 8, 0, 0}, {"M", 'M', 10, 0, 0}},
                          {{"T", 3.25, Fecha{2000, 1, 1}, {}}, {"F", -0.0001, {}, {}}});
    // The same table declaring DOS code page 850, then 437.
    for (const auto& [nombre, controlador] : {std::pair{"dos850.dbf", '\x02'}, std::pair{"dos437.dbf", '\x01'}}) {
        const auto ruta = carpeta / nombre;
        ok &= EscribirSemilla(ruta, {{"NOMBRE", 'C', 12, 0, 0}, {"N", 'N', 5, 0, 0}}, {{"MU\xA5OZ \x82", 42}});
        std::fstream archivo(ruta, std::ios::in | std::ios::out | std::ios::binary);
        archivo.seekp(29);
        archivo.put(controlador);
        ok &= static_cast<bool>(archivo);
    }
    // And the sample payroll's tables, as a user hands them in.
    std::error_code ec;
    for (const auto& tabla :
         std::filesystem::directory_iterator(std::filesystem::path(TESO_FUENTES_DIR) / "samples" / "nomina", ec))
        ok &= std::filesystem::copy_file(tabla.path(), carpeta / ("muestra_" + tabla.path().filename().string()),
                                         std::filesystem::copy_options::overwrite_existing, ec);
    if (!ok) std::cerr << "fuzz_dbf: no se pudieron escribir las semillas en " << carpeta << "\n";
    return ok ? 0 : 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* carpeta = std::getenv("TESO_FUZZ_SEMILLAS")) std::exit(EscribirSemillas(carpeta));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    ArchivoEnMemoria archivo(datos, largo);
    if (!archivo.Ok()) return 0;
    double control = 0;
    LeerConArchivoDbf(archivo.Ruta(), control);
    LeerConRegistrosTabla(archivo.Ruta(), control);
    // Keeps the reads from being dropped by the optimizer.
    if (control == -1.2345e300) std::fputs("", stderr);
    return 0;
}
