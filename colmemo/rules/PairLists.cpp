/*
 * Turns the lines of a rule's pair lists into fixed-size key tables. Each key is cut to KeyMax
 * bytes and ended with a null. A blank colour part gives DefKeyColor; any other colour part is
 * read by StrToKeyColor.
 */
#include "PairLists.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "AsciiText.h"
#include "KeyColor.h"

namespace {

// Longer text is truncated silently, so key always holds a terminated string of at most KeyMax
// bytes.
void setKey(char (&key)[TKeyPair::KeyMax + 1], std::string_view text) {
    const std::size_t n = std::min<std::size_t>(text.size(), TKeyPair::KeyMax);
    std::memcpy(key, text.data(), n);
    key[n] = '\0';
}

TColor colorOf(std::string_view colorPart, TColor defColor) {
    return ascii::isBlankText(colorPart) ? defColor : StrToKeyColor(colorPart);
}

struct KeyAndColor {
    std::string_view key, color;
};

// Examples: "rem;red" gives key "rem" and colour "red", and ";;red" gives key ";" and colour
// "red". ";x", or a line without ";", becomes the whole key with the default colour.
KeyAndColor splitLineEnd(std::string_view line) {
    const auto semicolon = line.find(';');
    if (semicolon == std::string_view::npos) return {line, {}};
    if (semicolon > 0) return {line.substr(0, semicolon), line.substr(semicolon + 1)};
    if (line.size() > 1 && line[1] == ';') return {line.substr(0, 1), line.substr(2)};
    return {line, {}};
}

}  // namespace

void compileBegEndList(const TStrings& Lines, TColor DefKeyColor, std::span<TKeyPair> Table) {
    const std::size_t n = std::min(Lines.size(), Table.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view line = Lines[i];
        const auto first = line.find(';');
        // A skipped line leaves its entry as it was, and usedPairs stops at the first entry with
        // no begin key.
        if (first == std::string_view::npos || first == 0) continue;
        const std::string_view rest = line.substr(first + 1);
        const auto second = rest.find(';');
        setKey(Table[i].BegKey, line.substr(0, first));
        setKey(Table[i].EndKey, rest.substr(0, second));
        Table[i].Color =
            colorOf(second == std::string_view::npos ? std::string_view() : rest.substr(second + 1), DefKeyColor);
    }
}

void compileLineEndList(const TStrings& Lines, TColor DefKeyColor, std::span<TKeyPair> Table) {
    const std::size_t n = std::min(Lines.size(), Table.size());
    for (std::size_t i = 0; i < n; ++i) {
        const KeyAndColor parts = splitLineEnd(Lines[i]);
        setKey(Table[i].BegKey, parts.key);
        Table[i].Color = colorOf(parts.color, DefKeyColor);
    }
}
