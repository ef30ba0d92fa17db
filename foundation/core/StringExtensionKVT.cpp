/*
 * Builds tagged, repeated, padded and broken-up display text; the padding counts characters rather
 * than bytes.
 */
#include "foundation/core/StringExtensionKVT.h"

#include <fmt/core.h>

#include <algorithm>

namespace NQExtension::StringExtensionKVT {
namespace {

int CharacterCount(std::string_view utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx. Skipping them counts code points, so a
    // two-byte letter counts once.
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}  // namespace

std::string GetColorText(std::string_view text, engine::Color color) {
    return fmt::format("<color=#{}>{}</color>", color.HexRgb(), text);
}

std::string AddTag(std::string_view text, std::string_view tag) { return fmt::format("<{0}>{1}</{0}>", tag, text); }

std::string Loop(std::string_view text, int count) {
    std::string repeated;
    // A count of zero or less gives empty text, so the fill functions leave a text that is already
    // long enough uncut.
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

std::string FillBefore(std::string_view text, std::string_view fill, int maxLength) {
    // Text "7" with fill "0" and a length of 3 gives "007".
    return Loop(fill, maxLength - CharacterCount(text)).append(text);
}

std::string FillAfter(std::string_view text, std::string_view fill, int maxLength) {
    return std::string(text) + Loop(fill, maxLength - CharacterCount(text));
}

std::string BreakLines(std::string text) {
    std::ranges::replace(text, '_', '\n');
    return text;
}

}  // namespace NQExtension::StringExtensionKVT
