/*
 * Fetches one sheet of a web spreadsheet service over HTTP and looks up its cells by the key that
 * begins each row. ReadFromSheet builds the address and sends the request; when the answer comes,
 * ReadAnswer parses the body and its result goes to the caller's callback. The address that goes
 * to the log is built apart from the API key, which GetLink appends. Cells are kept as they
 * arrived and are trimmed at each lookup.
 */
#include "foundation/tools/SheetReader.h"

#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "foundation/core/NQEManagerKVT.h"
#include "foundation/core/NQLogger.h"

namespace NQExtension {

using namespace engine;

namespace {

// A cell of nothing but blanks is answered first, because substr would throw if it began at npos.
// For " ab " first is 1 and last is 2, so 2 - 1 + 1 = 2 characters are kept.
std::string Trimmed(const std::string& cell) {
    constexpr const char* Blanks = " \t\r\n";
    const std::size_t first = cell.find_first_not_of(Blanks);
    return first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(Blanks) - first + 1);
}

// Works byte by byte, so "Sheet 1" becomes "Sheet%201" and a UTF-8 letter of two bytes becomes two
// escapes.
std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        const bool isPlain = Unreserved.find(c) != std::string_view::npos;
        // Without the cast, a byte above 127 could be a negative char and be formatted with a
        // minus sign.
        encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

// Both parts are encoded before they are joined, so a slash within a sheet's name becomes %2F and
// does not split the path.
std::string AddressWithoutKey(std::string_view sheetID, std::string_view sheetName) {
    std::string base = Settings::Get("sheetsAddress");
    if (!base.ends_with('/')) base += '/';
    return base + PercentEncoded(sheetID) + "/values/" + PercentEncoded(sheetName);
}

std::optional<SheetData> ReadAnswer(const HttpResponse& response, const std::string& address) {
    std::optional<SheetData> sheet = FromJsonText<SheetData>(response.body);
    if (!sheet) {
        // Tells an answer that came but could not be read as a sheet from a request that brought
        // none, for which the error text is logged.
        const bool arrived = response.result == HttpResult::Success;
        Log::Warning("No data from {}: {}", address, arrived ? "the answer is no sheet" : response.error);
        return std::nullopt;
    }
    for (const auto& row : sheet->values) {
        // Rows may be of different lengths, and one with fewer than two cells has no row[1] to
        // print.
        if (row.size() >= 2) NQLogger::Log("[Sheet value] " + row[0] + ": " + row[1], colors::Yellow);
    }
    Log::Info("Requested data from: {}", address);
    return sheet;
}

}  // namespace

void SheetData::Describe(Fields<SheetData>& fields) {
    fields.Add("range", &SheetData::range)
        .Add("majorDimension", &SheetData::majorDimension)
        .Add("values", &SheetData::values);
}

// A row that has the key but no second cell is passed over, and the search goes on. The key itself
// is not trimmed, so one passed with blanks around it matches nothing. A missing key and a blank
// value both give an empty string.
std::string SheetData::GetValue(std::string_view key) const {
    for (const auto& row : values) {
        if (row.size() >= 2 && Trimmed(row[0]) == key) return Trimmed(row[1]);
    }
    return {};
}

std::vector<std::string> SheetData::GetValues(std::string_view key) const {
    std::vector<std::string> cells;
    for (const auto& row : values) {
        // Size 3 is the key and two cells. Of the rows {a, 1, 2}, {a, 3} and {a, 4, 5}, the key a
        // yields 1, 2, 4, 5, and the 3 is left to GetValue.
        if (row.size() < 3 || Trimmed(row[0]) != key) continue;
        for (std::size_t i = 1; i < row.size(); ++i) cells.push_back(Trimmed(row[i]));
    }
    return cells;
}

namespace SheetReader {

std::string GetLink(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName) {
    return AddressWithoutKey(sheetID, sheetName) + "?key=" + PercentEncoded(apiKey);
}

void ReadFromSheet(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName,
                   Callback<std::optional<SheetData>> callback) {
    const std::string address = AddressWithoutKey(sheetID, sheetName);
    Log::Info("Request data from: {}", address);
    // The answer may come after this call has returned, so the lambda holds its own copies. The
    // parameters are views and must not be captured.
    const auto answered = [address, callback](const HttpResponse& response) {
        callback(ReadAnswer(response, address));
    };
    Http::Get(GetLink(apiKey, sheetID, sheetName), {NQEManagerKVT::Ins(), answered});
}

void OpenLink(std::string_view apiKey, std::string_view sheetID, std::string_view sheetName) {
    Device::OpenUrl(GetLink(apiKey, sheetID, sheetName));
}

}  // namespace SheetReader
}  // namespace NQExtension
