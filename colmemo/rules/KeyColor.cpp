/*
 * Reads the colour part of a list line. The trimmed, upper-cased text is first matched against
 * sixteen names. Otherwise it is read as hexadecimal after one "#" is removed and "$" is prefixed,
 * and the number is reordered into TColor's byte layout.
 */
#include "KeyColor.h"

#include <string>

#include "AsciiText.h"

namespace {

struct KeyColorName {
    std::string_view name;
    TColor color;
};

constexpr KeyColorName kKeyColorNames[] = {
    {"BLACK", colors::clBlack}, {"MAROON", colors::clMaroon},   {"GREEN", colors::clGreen},
    {"OLIVE", colors::clOlive}, {"NAVY", colors::clNavy},       {"PURPLE", colors::clPurple},
    {"TEAL", colors::clTeal},   {"GRAY", colors::clGray},       {"SILVER", colors::clSilver},
    {"RED", colors::clRed},     {"LIME", colors::clLime},       {"YELLOW", colors::clYellow},
    {"BLUE", colors::clBlue},   {"FUCHSIA", colors::clFuchsia}, {"AQUA", colors::clAqua},
    {"WHITE", colors::clWhite},
};

constexpr std::size_t kJudgedLength = 10;

// The number is written RRGGBB; TColor keeps blue in the high byte.
TColor fromRrggbb(std::uint32_t n) { return colors::rgb((n >> 16) & 0xFF, (n >> 8) & 0xFF, n & 0xFF); }

}  // namespace

TColor StrToKeyColor(std::string_view Text) {
    std::string text = ascii::upper(ascii::trim(Text));
    // Only the first ten characters are kept, so hex text also loses any digits past the tenth.
    if (text.size() > kJudgedLength) text.resize(kJudgedLength);
    for (const auto& n : kKeyColorNames)
        if (text == n.name) return n.color;

    // Only the first "#" is removed.
    if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash, 1);
    // "ff0000" is already upper-cased to "FF0000" and becomes "$FF0000", read as RRGGBB 0xFF0000,
    // giving rgb(255, 0, 0).
    if (text.find('$') == std::string::npos) text.insert(0, 1, '$');
    if (const auto n = colors::tryStrToInt(text)) return fromRrggbb(static_cast<std::uint32_t>(*n));
    return colors::clWhite;
}
