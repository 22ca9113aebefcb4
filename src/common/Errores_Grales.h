#pragma once

#include "common/Valor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The field checks that several validators share. A check answers whether a value is wrong
// (true = an error), except CuitCuilValido and DigitoVerificadorOk, which answer whether it is
// right. Blank means null or a text that is empty once leading and trailing spaces are gone.
// None of them fails: a null, blank or non-numeric value is simply an error of the check.
namespace teso::Errores_Grales {

/// The document-type codes; a type is accepted when it occurs within this text.
inline constexpr const char* kTiposDocumento = "125678";
/// The one employer allowed pension regime 12.
inline constexpr const char* kEmpleadorRegimen12 = "P60004";
/// The employment modality that excludes the regimes 6 to 9.
inline constexpr const char* kModalidadSinRegimenes6a9 = "C";

/// True when `valor` is blank or its text differs from the text of `esperado`, exactly (case
/// and every character count).
bool ValorDistinto(const Valor& valor, const Valor& esperado);
/// `ValorDistinto` on the value's text (nullopt for null), for the checks of every record.
bool TextoDistinto(std::optional<std::string_view> texto, std::string_view esperado);

/// True when the document type is null, or its trimmed text does not occur within "125678"
/// (so 1, 2, 5, 6, 7, 8 pass, and also runs such as 12 and an empty text).
bool TipoDocErroneo(const Valor& valor);

/// True when the pension regime is not allowed for the employment modality and the employer:
/// null regime or modality, a regime that is not a number, regime 12 for any employer but
/// "P60004" (any case), a regime whose leading digits read below 1 or above 12, and regimes
/// 6 to 9 with modality "C" (any case).
bool EncuadreErroneo(const Valor& regimen, const Valor& modalidad, const Valor& empleador);

/// `bandera` when the value is blank, false otherwise.
bool ValorVacio(const Valor& valor, bool bandera);
/// `ValorVacio` on the value's text (nullopt for null), for the checks of every record.
bool TextoVacio(std::optional<std::string_view> texto, bool bandera);

/// True when a CUIT or CUIL is valid: not blank, at least 11 characters once trimmed, its
/// first two characters among `prefijos`, `documento` a number not below `minimo`,
/// characters 3 to 10 equal to the document written with eight digits, and the check digit
/// right. False at the first test that fails.
bool CuitCuilValido(const Valor& numero, const Valor& documento, const std::vector<std::string>& prefijos,
                    double minimo);

/// True when the text of `texto` equals no element of `lista` (exact comparison); a null
/// value equals nothing.
bool FueraDeLista(const Valor& texto, const std::vector<std::string>& lista);

/// True when the eleventh digit onwards reads as the modulo-11 check digit of the first ten
/// digits (weights 5432765432; remainders 0 and 1 ask for 0). A character that is not a digit
/// counts as 0 among the first ten; a check part that does not begin with a digit reads 0.
bool DigitoVerificadorOk(const Valor& numero);

}  // namespace teso::Errores_Grales
