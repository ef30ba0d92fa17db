#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"

namespace NQExtension {

/// The cells of one sheet, read as rows that begin with a key. Blanks around a cell do not count.
struct SheetData {
    static void Describe(engine::Fields<SheetData>& fields);

    /// The second cell of the first row with that key; empty if there is none.
    std::string GetValue(std::string_view key) const;
    /// All cells after the key, of every row with that key and at least two of them.
    std::vector<std::string> GetValues(std::string_view key) const;

    std::string range;
    std::string majorDimension;
    std::vector<std::vector<std::string>> values;
};

/// Reads from the web spreadsheet service at the setting "sheetsAddress". The key is never stored or logged.
namespace SheetReader {

std::string GetLink(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName);
/// The callback gets none if the request fails or the answer is no sheet; a warning says why.
void ReadFromSheet(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName,
                   engine::Callback<std::optional<SheetData>> callback);
void OpenLink(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName);

}  // namespace SheetReader
}  // namespace NQExtension
