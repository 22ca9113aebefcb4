/*
 * Checks calendar dates, counts days from year 1 for Fecha, and reads the system clock as local
 * date and time for FechaHora.
 */
#include "common/Fecha.h"

#include <ctime>

namespace teso {

namespace {

bool EsBisiesto(int anio) { return (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0; }

int DiasDelMes(int anio, int mes) {
    static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes == 2 && EsBisiesto(anio)) return 29;
    return kDias[mes - 1];
}

}  // namespace

bool Fecha::Valida() const {
    if (anio < 1 || anio > 9999 || mes < 1 || mes > 12) return false;
    return dia >= 1 && dia <= DiasDelMes(anio, mes);
}

long Fecha::DiasAbsolutos() const {
    const long anterior = anio - 1L;
    // Days before the year are 365 each plus Gregorian leap days, e.g. year 2001 gives 2000*365 +
    // 500 - 20 + 5 = 730485.
    long dias = anterior * 365 + anterior / 4 - anterior / 100 + anterior / 400;
    // The bound m <= 12 keeps DiasDelMes inside its table even for an invalid month.
    for (int m = 1; m < mes && m <= 12; ++m) dias += DiasDelMes(anio, m);
    return dias + dia - 1;
}

FechaHora FechaHora::Ahora() { return Local(std::time(nullptr)); }

FechaHora FechaHora::Local(std::time_t instante) {
    std::tm partes{};
    // A failed conversion gives the all-zero moment, with year 0.
    if (localtime_r(&instante, &partes) == nullptr) return {};
    FechaHora momento;
    momento.fecha = Fecha{partes.tm_year + 1900, partes.tm_mon + 1, partes.tm_mday};
    momento.hora = partes.tm_hour;
    momento.minuto = partes.tm_min;
    momento.segundo = partes.tm_sec;
    return momento;
}

}  // namespace teso
