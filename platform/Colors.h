#pragma once
// Colours as the program stores them: 0x00BBGGRR for RGB, 0x80000000 plus the
// system colour index for a system colour.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

using TColor = std::uint32_t;

namespace colors {

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000,
                 clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF;
constexpr TColor kSystemColorBase = 0x80000000;
constexpr TColor clWindow = kSystemColorBase + 5, clWindowText = kSystemColorBase + 8,
                 clHighlight = kSystemColorBase + 13, clHighlightText = kSystemColorBase + 14,
                 clBtnFace = kSystemColorBase + 15;
constexpr TColor clNone = 0x1FFFFFFF;

constexpr bool isSystemColor(TColor c) { return (c & 0xFF000000) == kSystemColorBase; }
constexpr int red(TColor c) { return c & 0xFF; }
constexpr int green(TColor c) { return (c >> 8) & 0xFF; }
constexpr int blue(TColor c) { return (c >> 16) & 0xFF; }
constexpr TColor rgb(int r, int g, int b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }

// A conversion of text to a number that failed; the message is the error box's text.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The 42 colour names in their table order ("clBlack" ... "clNone").
struct NamedColor {
    const char* name;
    TColor value;
};
const NamedColor* namedColors(int* count);

// Name when the value has one, else "$" + eight upper-case hex digits.
std::string colorToString(TColor color);
// Name (any ASCII case) or a whole number; throws ConvertError
// "'<text>' is not a valid integer value".
TColor stringToColor(std::string_view text);

// Whole number as the framework reads it: leading blanks, a sign, decimal or
// "$"/"0x" hexadecimal. Throws ConvertError as above.
std::int32_t strToInt(std::string_view text);
std::optional<std::int32_t> tryStrToInt(std::string_view text);

}  // namespace colors
