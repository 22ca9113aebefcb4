/*
 * Keeps the viewer's page state over an ArchivoRegistros. lineas_ is the page buffer that Agrandar
 * and Achicar grow and shrink; tope_ is the first record shown, and posicion_ is one past the last
 * record read. Navigation, searches, topic jumps and printing all end in MostrarPagina, which
 * clears the page and refills it from tope_. HabilitarNavegacion resets the print range after the
 * page changes size. marcada_ flags a page reached by a search or a topic jump until the next
 * redraw.
 */
#include "viewer/ModeloVisor.h"

#include "common/Texto.h"

#include <algorithm>

namespace teso {

ModeloVisor::ModeloVisor(ArchivoRegistros archivo, bool conTemas)
    : archivo_(std::move(archivo)), lineas_(kLineasIniciales) {
    if (conTemas) temas_ = TemasManual(archivo_);
    MostrarPagina(0);
    HabilitarNavegacion();
}

int ModeloVisor::Porcentaje() const {
    const std::int64_t total = Total();
    if (total == 0) return 100;
    // posicion_ 50 of 200 gives 25; the result reaches 100 only once the page shows the last
    // record.
    return static_cast<int>(100 * posicion_ / total);
}

bool ModeloVisor::ElegirRango(RangoImpresion rango) {
    // While navigation is disabled, only the visible page can be chosen.
    if (rango != RangoImpresion::PaginaVisible && !NavegacionHabilitada()) return false;
    rango_ = rango;
    return true;
}

void ModeloVisor::AvLinea() {
    // Scrolls one line only while records remain below the page.
    if (posicion_ < Total() && posicion_ >= LineasPagina()) MostrarPagina(tope_ + 1);
}

void ModeloVisor::RetLinea() {
    if (tope_ > 0) MostrarPagina(tope_ - 1);
}

// The next page starts at the first record not shown, but no later than the last full page: with
// 100 records, a 30-line page and tope_ 60, it shows records 70 to 99.
void ModeloVisor::AvPagina() { MostrarPagina(std::min(posicion_, UltimaPaginaLlena())); }

// Backs up a page height, stopping at record 0.
void ModeloVisor::RetPagina() { MostrarPagina(tope_ >= LineasPagina() ? tope_ - LineasPagina() : 0); }

void ModeloVisor::PagInicial() { MostrarPagina(0); }

void ModeloVisor::PagFin() { MostrarPagina(UltimaPaginaLlena()); }

int ModeloVisor::Agrandar(int lugar) {
    int agregadas = 0;
    while (LineasPagina() + agregadas <= Total() && agregadas < lugar) ++agregadas;
    if (agregadas > 0) {
        lineas_.resize(lineas_.size() + static_cast<std::size_t>(agregadas));
        // tope_ moves up only when the taller page would run past the end.
        MostrarPagina(std::min(tope_, UltimaPaginaLlena()));
    }
    HabilitarNavegacion();
    return agregadas;
}

bool ModeloVisor::Achicar() {
    if (LineasPagina() <= kLineasMinimas) return false;
    if (LineasPagina() > Total()) {
        // The whole file is on the page: the last line is empty (or, after a jump to a topic,
        // holds the last record) and goes without showing the page again.
        lineas_.pop_back();
        // The dropped line may have held a record, so posicion_ is kept within the page.
        posicion_ = std::min(posicion_, tope_ + LineasPagina());
    } else {
        lineas_.pop_back();
        MostrarPagina(tope_);
    }
    HabilitarNavegacion();
    return true;
}

bool ModeloVisor::Buscar(bool desdePrincipio, const std::string& buscado) {
    buscado_ = buscado;
    // An empty search does not move the page, yet it is still remembered in buscado_.
    if (buscado.empty()) return false;
    const std::string aguja = texto::Mayusculas(buscado);
    // The search covers the text and the style code, but not CR LF. The needle is upper-cased once
    // and each record byte as it is compared.
    const auto caracteres = static_cast<std::size_t>(archivo_.Largo() - 2);
    const std::int64_t topeAnterior = tope_;
    std::int64_t hallado = -1;
    // A repeated search starts below the current top line, so it finds the next occurrence.
    archivo_.Recorrer(desdePrincipio ? 0 : tope_ + 1, Total(), [&](std::int64_t k, std::string_view registro) {
        registro = registro.substr(0, caracteres);
        const auto donde = std::search(registro.begin(), registro.end(), aguja.begin(), aguja.end(),
                                       [](char a, char b) { return texto::Mayuscula(a) == b; });
        if (donde == registro.end()) return true;
        hallado = k;
        return false;
    });
    if (hallado < 0) {
        // Redraws at the same top, which also clears marcada_.
        MostrarPagina(topeAnterior);
        return false;
    }
    MostrarPagina(hallado);
    marcada_ = true;
    return true;
}

bool ModeloVisor::MostrarTema(std::size_t indice) {
    if (!temas_.EsTema(indice)) return false;
    MostrarPagina(temas_.Lista()[indice].registro);
    marcada_ = true;
    return true;
}

bool ModeloVisor::Imprimir(RangoImpresion rango, const std::function<void(const LineaVisor&)>& linea) {
    switch (rango) {
        case RangoImpresion::PaginaVisible:
            for (const LineaVisor& visible : lineas_) linea(visible);
            return true;
        case RangoImpresion::DesdePosActual:
        case RangoImpresion::Completo: {
            // DesdePosActual prints from the top line to the end, Completo the whole file.
            const bool completo = ImprimirRegistros(rango == RangoImpresion::Completo ? 0 : tope_, Total(), linea);
            // The page is read again from tope_ after printing, which also clears marcada_.
            MostrarPagina(tope_);
            return completo;
        }
    }
    return false;
}

bool ModeloVisor::ImprimirTema(std::size_t indice, const std::function<void(const LineaVisor&)>& linea) {
    if (!temas_.EsTema(indice)) return false;
    const std::int64_t desde = temas_.Lista()[indice].registro;
    // Prints from the topic's first record up to FinDeTema, not to the end of the file.
    const bool completo = ImprimirRegistros(desde, temas_.FinDeTema(indice), linea);
    MostrarPagina(desde);
    return completo;
}

void ModeloVisor::MostrarPagina(std::int64_t desde) {
    // Lines past the end of the file stay empty.
    std::fill(lineas_.begin(), lineas_.end(), LineaVisor{});
    marcada_ = false;
    tope_ = std::max<std::int64_t>(desde, 0);
    posicion_ = tope_;
    archivo_.Recorrer(tope_, tope_ + LineasPagina(), [this](std::int64_t k, std::string_view registro) {
        lineas_[static_cast<std::size_t>(k - tope_)] = LineaVisor::DesdeRegistro(registro, archivo_.Largo());
        // posicion_ ends one past the last record read, and stays at tope_ when nothing is read.
        posicion_ = k + 1;
        return true;
    });
}

void ModeloVisor::HabilitarNavegacion() {
    rango_ = NavegacionHabilitada() ? RangoImpresion::Completo : RangoImpresion::PaginaVisible;
}

bool ModeloVisor::ImprimirRegistros(std::int64_t desde, std::int64_t hasta,
                                    const std::function<void(const LineaVisor&)>& linea) {
    return archivo_.Recorrer(desde, hasta, [&](std::int64_t, std::string_view registro) {
        linea(LineaVisor::DesdeRegistro(registro, archivo_.Largo()));
        return true;
    });
}

// 100 records and a 30-line page give 70; a file shorter than the page gives 0.
std::int64_t ModeloVisor::UltimaPaginaLlena() const { return std::max<std::int64_t>(0, Total() - LineasPagina()); }

}  // namespace teso
