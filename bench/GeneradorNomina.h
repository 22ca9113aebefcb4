#pragma once

// Payroll generator: writes the four input tables of a month's payroll (DATOSEMP, AFILIADO,
// REVISTA, SALARIO) into a folder, of any size, deterministic from a seed. Without faults the
// payroll is clean: every record passes every record check of stage 1 and the tables agree
// with each other in every check of stage 2, so a verification run on it finds nothing and
// goes on to the declaration. Named faults spoil it in small, documented places, so a test or
// a benchmark knows exactly which findings the verification must report.
//
// What a clean payroll holds (period 2002/12, declaration "O", liquidation "A"):
// - DATOSEMP: one record with the employer code, name, address, locality, postal code and CUIT
//   of the options.
// - AFILIADO: one record per agent; document type among 1, 2, 5, 6, 7, 8 (mostly 1), document
//   number from 1,000,000 up, unique across the payroll and in no particular order; CUIL with
//   prefix 20, 23, 24 or 27, characters 3 to 10 the document number in eight digits and the
//   modulo-11 check digit; a name of letters only; age 18 to 62 at 2002/12; nationality,
//   sex, civil status and studies within their codes.
// - REVISTA: `cargosPorAgente` posts per agent, numbered 1, 2, ...; the agent's file number,
//   entry date (1958 to 2002) and one seniority pair (AROVT, AROTS) shared by all its posts;
//   leaving date on or after the entry date and not after 2002-12-31; possession date between
//   them; decrees such as "1234/98DC0567/02"; categories of digits, letters and "-"; regime
//   "01" to "11" (never 6 to 9 with modality "C", never 12); working hours from the list the
//   regimes 1 and 3 demand (every post, whatever its regime); form of pay among M, Q, J, D.
// - SALARIO: per post exactly three rows, in this order: "RSA" "A1B2C3D4" "SERV ANT 2003" 1,
//   "RSA" "A1B2C3D4" "SERV ANT 2003" -1, "LIQ" "A1B2C3D5" "LIQUIDO SERV ANT 2003" 0; all with
//   PERLIQ "2002/12", NUMLIQ the liquidation number, TIPOLIQ "A", TIPDJUR "O", and the post's
//   file number, modality and regime. The P variant also fills JURIS, JURAUX, ENTIDAD and
//   CATPROG.
// Records are written agent after agent: the agent's AFILIADO record, its REVISTA posts and
// their SALARIO rows.
//
// Faults (`OpcionesNomina::fallas`). The n-th name of the list (counting from 1, repeated names
// counted once) touches agent n + 1 of the generation order, so agent 1 stays clean and the
// first SALARIO record always describes the declaration; the two DATOSEMP faults touch no
// agent and "primer-registro-erroneo" touches agent 1. "Post 1" is the agent's first post.
//   agente-repetido       the agent's AFILIADO record is written twice, one after the other.
//                         Stage 2: one repeated agent in AFILIADO, count 2.
//   cargo-sin-revista     the agent's last post is left out of REVISTA (its SALARIO rows stay).
//                         Stage 2: one post in SALARIO and not in REVISTA.
//   agente-sin-afiliado   the agent is left out of AFILIADO (its posts and rows stay).
//                         Stage 2: one line per post of documents in SALARIO and not in
//                         AFILIADO.
//   cuil-erroneo          the CUIL's check digit is one more (modulo 10) than the right one.
//                         Stage 1 AFILIADO: CUIL legend, once.
//   registros-borrados    two more copies of the agent's AFILIADO record follow it, both with
//                         the deletion mark. Stage 1 AFILIADO: two marked records (two errors,
//                         no line); navigation and the statements skip them.
//   liquido-faltante      post 1 has no "LIQ" row. Stage 2 salary rows: "REG.> 3" and
//                         "LIQ ERR" for that post.
//   antiguedad-distinta   post 2 carries AROVT one more than post 1 (needs two posts per agent).
//                         Stage 2 seniority: one agent with counts 2 and 1.
//   nombre-con-digitos    APENOM ends in " 2DO". Stage 1 AFILIADO: name legend, once.
//   sexo-invalido         SEXO is "X". Stage 1 AFILIADO: sex legend, once.
//   importe-descompensado the second "RSA" row of post 1 is 1 instead of -1. Stage 2 salary
//                         rows: "IMP.> 0" for that post (sum 2).
//   cargo-repetido        post 1's REVISTA record is written twice. Stage 2: one repeated post
//                         in REVISTA, count 2.
//   sin-fecha-baja        post 1 has no leaving date. Stage 1 REVISTA: entry/leaving dates and
//                         possession date legends (two lines).
//   periodo-erroneo       the "LIQ" row of post 1 carries PERLIQ "2003/01". Stage 1 SALARIO:
//                         period legend, once.
//   edad-fuera-de-rango   born on 1989-01-15, age 13 at 2002/12. Stage 1 AFILIADO: birth-date
//                         legend, once.
//   cargo-mal-formado     post 1's CARGO has a blank before "DC". Stage 1 REVISTA: decrees
//                         legend, once.
//   primer-registro-erroneo  the first SALARIO record (agent 1, post 1, first "RSA" row)
//                         carries PERLIQ "2003/01": the period detection refuses the folder;
//                         stage 1 SALARIO would report the period once.
//   datosemp-doble        DATOSEMP holds the employer record twice: the run is refused before
//                         verification ("DEBE CONTENER UN SOLO REGISTRO").
//   empleador-distinto    DATOSEMP's CODEMP is another code ("P99999", or "M99999" for an M
//                         employer): the run is refused ("NO COINCIDE CON EL INGRESADO").

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace teso::bench {

/// What to generate. Texts are Windows-1252.
struct OpcionesNomina {
    long agentes = 5;                        ///< agents (1 to 5,000,000)
    int cargosPorAgente = 2;                 ///< posts per agent (1 to 99)
    bool varianteM = false;                  ///< SALARIO of the M variant; the employer code must start with "M"
    unsigned semilla = 1;                    ///< the same seed and options give the same bytes (but the header date)
    std::string codigoEmpleador = "P60004";  ///< six characters, first "P" or "M"
    std::string cuit;                        ///< employer CUIT, 11 digits; empty: `CuitPorDefecto` of the code
    std::string nombreEmpleador = "MUNICIPALIDAD DE EJEMPLO";  ///< at most 40 characters
    std::string domicilioEmpleador = "AV. SAN MARTIN 1250";    ///< at most 30 characters
    std::string localidadEmpleador = "VILLA EJEMPLO";          ///< at most 20 characters
    std::string codigoPostalEmpleador = "6300";                ///< at most 6 characters
    int numeroLiquidacion = 1;                                 ///< NUMLIQ of every SALARIO row (1 to 99)
    std::vector<std::string> fallas;                           ///< fault names, see the top of this header
};

/// One fault as it was applied: which agent (and post, when one) it touched.
struct FallaAplicada {
    std::string nombre;
    int tipoDoc = 0;  ///< 0 for the DATOSEMP faults
    long nroDoc = 0;  ///< 0 for the DATOSEMP faults
    int cargo = 0;    ///< NCARGO of the touched post, 0 when the fault is not on a post
};

/// What a generation wrote.
struct ResumenNomina {
    long registrosDatosemp = 0;  ///< records of each table, marked ones included
    long registrosAfiliado = 0;
    long registrosRevista = 0;
    long registrosSalario = 0;
    std::string cuit;                   ///< the employer CUIT written into DATOSEMP
    std::vector<FallaAplicada> fallas;  ///< in the order of the options
};

/// A known fault: its name and a one-line Spanish description (Windows-1252).
struct FallaConocida {
    std::string nombre;
    std::string descripcion;
};

/// Every fault name the generator knows, in the order of the header's list.
std::vector<FallaConocida> FallasConocidas();

/// The CUIT or CUIL of a two-digit prefix and an eight-digit number, with its modulo-11 check
/// digit (weights 5432765432; remainders 0 and 1 give the digit 0). Empty when the prefix is
/// not two digits or the number lies outside 0 to 99,999,999.
std::string CuitConDigito(std::string_view prefijo, long numero);

/// The employer CUIT used when the options give none: prefix "30", then 50,000,000 plus the
/// digits of the employer code read as a number ("P60004" gives 30500600043).
std::string CuitPorDefecto(std::string_view codigoEmpleador);

/// The line of the workstation's employer file for these options: code, name, address,
/// locality, postal code and CUIT separated by ";", ended by CR LF (Windows-1252).
std::string LineaEmpleador(const OpcionesNomina& opciones);

/// Writes DATOSEMP.DBF, AFILIADO.DBF, REVISTA.DBF and SALARIO.DBF into `carpeta` (created
/// when missing; existing tables of those names are replaced). False with `error` (Spanish)
/// when the options are not valid (unknown fault, too few agents for the faults, a code that
/// does not match the variant, an invalid CUIT, ...) or a file cannot be written.
bool GenerarNomina(const std::filesystem::path& carpeta, const OpcionesNomina& opciones, std::string& error);

/// As above, and fills `resumen` with the record counts and the faults applied.
bool GenerarNomina(const std::filesystem::path& carpeta, const OpcionesNomina& opciones, ResumenNomina& resumen,
                   std::string& error);

}  // namespace teso::bench
