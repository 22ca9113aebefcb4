#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace teso {

/// Sizes the number fields of an empty table the run fills (a final table, a seniority work
/// table) after the fields they copy, so that every value of the source reaches it unchanged:
/// a field keeps its width and decimals, or takes the source's integer digits and decimals
/// where those are more.
class AmpliacionCampos {
public:
    /// Widens the number fields of the empty table `tabla` after the number fields of the table
    /// `fuente` they copy: the field of the same name, or the one `nombresFuente` gives for a
    /// field of `tabla` ("XAROVT" -> "AROVT"). Fields without a number source stay. The table
    /// is rewritten only when a field grows. False with `error` (Spanish, naming the file) when
    /// a table cannot be read or written.
    static bool Ampliar(const std::filesystem::path& tabla, const std::filesystem::path& fuente,
                        const std::map<std::string, std::string>& nombresFuente, std::string& error);
};

}  // namespace teso
