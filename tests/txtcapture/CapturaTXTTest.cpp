// The text-file mode of the main screen as its buttons reach the core: the two modes, the
// selection, the confirmations and what the screen is told to do afterwards.
#include "EntornoTXT.h"

#include "txtcapture/CapturaTXT.h"

namespace teso {
namespace {

using CapturaTXTPantalla = prueba::EntornoTXT;

// Modo(true) gives the text-file mode and Modo(false) the table mode. Pasting is enabled only in
// text mode and checking only in table mode. ArmarSeleccion ends every name with "\r", so an empty
// list gives an empty string.
TEST(CapturaTXTModos, TextosDeCadaModoYSeleccion) {
    const auto txt = CapturaTXT::Modo(true);
    EXPECT_EQ(txt.titulo, "Archivos de la Carpeta seleccionada (TXT)");
    EXPECT_EQ(txt.patron, "DATOSEMP.TXT;AFILIADO.TXT;REVISTA.TXT;SALARIO.TXT");
    EXPECT_EQ(txt.botonModo, "Volver a Modalidad DBF");
    EXPECT_TRUE(txt.pegarHabilitado);
    EXPECT_FALSE(txt.verificarHabilitado);
    const auto dbf = CapturaTXT::Modo(false);
    EXPECT_EQ(dbf.titulo, "Tablas de la Carpeta Seleccionada (DBF)");
    EXPECT_EQ(dbf.patron, "DATOSEMP.DBF;AFILIADO.DBF;REVISTA.DBF;SALARIO.DBF");
    EXPECT_EQ(dbf.botonModo, "Capturar desde Arch TXT");
    EXPECT_FALSE(dbf.pegarHabilitado);
    EXPECT_TRUE(dbf.verificarHabilitado);

    EXPECT_EQ(CapturaTXT::ArmarSeleccion({"AFILIADO.TXT", "SALARIO.TXT"}), "AFILIADO.TXT\rSALARIO.TXT\r");
    EXPECT_EQ(CapturaTXT::ArmarSeleccion({}), "");
}

// With an empty selection, a single critical message is the only dialog call and nothing is
// checked.
TEST_F(CapturaTXTPantalla, SinSeleccionNoHaceNada) {
    CapturaTXT captura(carpeta, origen, dialogos);
    const auto r = captura.PasarADbf("", pantalla);
    EXPECT_EQ(r.estado, EstadoCaptura::SinSeleccion);
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].tipo, "mensaje");
    EXPECT_EQ(dialogos.llamadas[0].texto, "NO HA SELECCIONADO ARCHIVOS");
    EXPECT_EQ(dialogos.llamadas[0].titulo, " ERROR");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Critico);
}

// Answering no to the first question ends the process with Cancelada. No second dialog appears and
// the screen gets no legend, so the check never starts.
TEST_F(CapturaTXTPantalla, CancelarLaPrimeraPreguntaNoComprueba) {
    Escribir("SALARIO.TXT", Lineas(1, 122));
    dialogos.respuestas = {false};
    CapturaTXT captura(carpeta, origen, dialogos);
    const auto r = captura.PasarADbf("SALARIO.TXT\r", pantalla);
    EXPECT_EQ(r.estado, EstadoCaptura::Cancelada);
    ASSERT_EQ(dialogos.llamadas.size(), 1U);
    EXPECT_EQ(dialogos.llamadas[0].texto, "ESTA SEGURO DE PROCESAR LOS ARCHIVOS :\r\rSALARIO.TXT\r");
    EXPECT_EQ(dialogos.llamadas[0].titulo, " PEGAR");
    EXPECT_EQ(dialogos.llamadas[0].icono, Icono::Pregunta);
    EXPECT_TRUE(pantalla.leyendas.empty());
}

// A file that fails the width check gives ConErrores. The report is written in ReportesErr, the
// screen is asked for the errors view, and no table is made in TablasTransfer.
TEST_F(CapturaTXTPantalla, ErroresDeAnchoMuestranLaListaDeErrores) {
    Escribir("SALARIO.TXT", Lineas(1, 121));
    CapturaTXT captura(carpeta, origen, dialogos);
    const auto r = captura.PasarADbf("SALARIO.TXT\r", pantalla);
    EXPECT_EQ(r.estado, EstadoCaptura::ConErrores);
    EXPECT_TRUE(std::filesystem::is_regular_file(r.reporte));
    EXPECT_EQ(r.reporte.parent_path(), carpeta.ReportesErr());
    EXPECT_EQ(pantalla.vistas, std::vector<VistaReportes>{VistaReportes::Errores});
    EXPECT_FALSE(std::filesystem::exists(carpeta.TablasTransfer() / "SALARIO.DBF"));
}

TEST_F(CapturaTXTPantalla, ConversionLlevaLaPantallaATablasTransfer) {
    // The file list may show the names as the folder holds them.
    Escribir("datosemp.txt", Lineas(1, 113));
    Escribir("salario.txt", Lineas(2, 122));
    CapturaTXT captura(carpeta, origen, dialogos);
    // The selection holds the lower-case names, but the tables come out upper case in
    // TablasTransfer, in the order of the selection. The screen is not asked to change its view.
    const auto r = captura.PasarADbf(CapturaTXT::ArmarSeleccion({"datosemp.txt", "salario.txt"}), pantalla);
    EXPECT_EQ(r.estado, EstadoCaptura::Convertida);
    EXPECT_EQ(r.carpeta, carpeta.TablasTransfer());
    EXPECT_EQ(r.tablas, (std::vector<std::filesystem::path>{carpeta.TablasTransfer() / "DATOSEMP.DBF",
                                                            carpeta.TablasTransfer() / "SALARIO.DBF"}));
    EXPECT_TRUE(pantalla.vistas.empty());
    // Confirmation, paste question, summary.
    ASSERT_EQ(dialogos.llamadas.size(), 3U);
    EXPECT_EQ(dialogos.llamadas[2].titulo, " TRANSFERENCIA OK");
}

}  // namespace
}  // namespace teso
