/*
 * Converts colours and whole numbers to and from text for the form framework. Both directions try
 * the name table first: a value with a name is written as that name, and text that matches a name
 * in any ASCII case reads as its value. Anything else is a number: `colorToString` writes "$" and
 * eight hex digits, and `stringToColor` parses through `tryStrToInt`, with `strToInt` turning a
 * failed parse into a `ConvertError`.
 */
#include "Colors.h"

#include <cstdio>

#include "AsciiCase.h"

namespace colors {
namespace {

// Searched in this order by both lookups, and `namedColors` hands the array out as it stands; the
// system colours are `kSystemColorBase` plus their index, 0 to 24.
constexpr NamedColor kNames[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clScrollBar", kSystemColorBase + 0},
    {"clBackground", kSystemColorBase + 1},
    {"clActiveCaption", kSystemColorBase + 2},
    {"clInactiveCaption", kSystemColorBase + 3},
    {"clMenu", kSystemColorBase + 4},
    {"clWindow", kSystemColorBase + 5},
    {"clWindowFrame", kSystemColorBase + 6},
    {"clMenuText", kSystemColorBase + 7},
    {"clWindowText", kSystemColorBase + 8},
    {"clCaptionText", kSystemColorBase + 9},
    {"clActiveBorder", kSystemColorBase + 10},
    {"clInactiveBorder", kSystemColorBase + 11},
    {"clAppWorkSpace", kSystemColorBase + 12},
    {"clHighlight", kSystemColorBase + 13},
    {"clHighlightText", kSystemColorBase + 14},
    {"clBtnFace", kSystemColorBase + 15},
    {"clBtnShadow", kSystemColorBase + 16},
    {"clGrayText", kSystemColorBase + 17},
    {"clBtnText", kSystemColorBase + 18},
    {"clInactiveCaptionText", kSystemColorBase + 19},
    {"clBtnHighlight", kSystemColorBase + 20},
    {"cl3DDkShadow", kSystemColorBase + 21},
    {"cl3DLight", kSystemColorBase + 22},
    {"clInfoText", kSystemColorBase + 23},
    {"clInfoBk", kSystemColorBase + 24},
    {"clNone", clNone},
};

// Gives 0 to 15 for a hex digit of either case and -1 for anything else; the caller rejects digits
// at or above its base, so "A" fails in decimal.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = ascii::upperChar(c);
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// `count` must point somewhere: it is written before the table is returned.
const NamedColor* namedColors(int* count) {
    *count = int(std::size(kNames));
    return kNames;
}

// The first name whose value matches wins; for example 0x80000005 gives "clWindow", while
// 0x00123456 has no name and gives "$00123456".
std::string colorToString(TColor color) {
    for (const auto& n : kNames)
        if (n.value == color) return n.name;
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%08X", unsigned(color));
    return buf;
}

// Only spaces are skipped, and only in front, so trailing blanks fail as non-digits; " -$FF" skips
// the blank, takes the sign, switches to base 16 and returns -255.
std::optional<std::int32_t> tryStrToInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && ascii::upperChar(text[i + 1]) == 'X') {
        base = 16;
        i += 2;
    }
    // Nothing left after the blanks, sign or prefix is not a number: "", "-" and "$" all fail
    // here.
    if (i == text.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i]);
        if (d < 0 || d >= base) return std::nullopt;
        value = value * base + d;
        // Checked after every digit, so the 64-bit value never exceeds 0xFFFFFFFF times 16 plus 15
        // and cannot wrap.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    // Hexadecimal fills all 32 bits; decimal must fit a signed integer.
    if (base == 10 && value > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(value);
    // Negation is done on the unsigned bits, so "-2147483648" gives 0x80000000, the lowest int32,
    // and "$FFFFFFFF" reads as -1.
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

std::int32_t strToInt(std::string_view text) {
    if (auto v = tryStrToInt(text)) return *v;
    throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// A name wins over a number; otherwise a negative decimal lands in the high colour values, so "-1"
// gives 0xFFFFFFFF.
TColor stringToColor(std::string_view text) {
    for (const auto& n : kNames)
        if (ascii::equalIgnoringCase(text, n.name)) return n.value;
    return static_cast<TColor>(strToInt(text));
}

}  // namespace colors
