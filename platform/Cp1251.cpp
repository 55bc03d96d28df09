/*
 * Converts between Windows-1251 bytes and UTF-16 units, UTF-8, and upper case. Bytes below 0x80
 * are their own units, and the upper half goes through `kHigh`. The reverse direction and
 * upper-casing use `Tables`, which is built once on first use from `toUnicode`; the function-local
 * static makes that first build thread-safe. Any unit that no byte produces encodes as '?'.
 */
#include "Cp1251.h"

#include <array>

namespace cp1251 {
namespace {

// 0x80..0xFF; 0x98 has no standard meaning and keeps its C1 code point.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// `fromUnit` has a slot for each possible UTF-16 unit, so encoding is one index with no search;
// `upper` maps each byte to its capital.
struct Tables {
    std::array<char, 65536> fromUnit{};
    std::array<char, 256> upper{};
    Tables() {
        // The default for the units that no byte fills in below.
        fromUnit.fill('?');
        for (int b = 0; b < 256; ++b) {
            // Inverts `toUnicode` byte by byte, and also starts `upper` as the identity so that
            // bytes without a case stay as they are.
            fromUnit[toUnicode(static_cast<unsigned char>(b))] = static_cast<char>(b);
            upper[b] = static_cast<char>(b);
        }
        // Both contiguous alphabets put their capitals 32 below their small letters.
        for (int b = 'a'; b <= 'z'; ++b) upper[b] = static_cast<char>(b - 32);
        for (int b = 0xE0; b <= 0xFF; ++b) upper[b] = static_cast<char>(b - 32);
        // Cyrillic letters outside the two contiguous alphabets.
        constexpr unsigned char pairs[][2] = {
            {0x83, 0x81}, {0x90, 0x80}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D},
            {0x9E, 0x8E}, {0x9F, 0x8F}, {0xA2, 0xA1}, {0xB3, 0xB2}, {0xB4, 0xA5},
            {0xB8, 0xA8}, {0xBA, 0xAA}, {0xBC, 0xA3}, {0xBE, 0xBD}, {0xBF, 0xAF},
        };
        // Each pair maps a small letter's byte to its capital's byte, overwriting the identity set
        // above.
        for (const auto& p : pairs) upper[p[0]] = static_cast<char>(p[1]);
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

}  // namespace

// Needs no tables, which is what lets the `Tables` constructor call it.
char16_t toUnicode(unsigned char byte) { return byte < 0x80 ? char16_t(byte) : kHigh[byte - 0x80]; }

char fromUnicode(char16_t unit) { return tables().fromUnit[unit]; }

// Output has exactly one unit per byte.
std::u16string decode(std::string_view bytes) {
    std::u16string out(bytes.size(), u'\0');
    for (size_t i = 0; i < bytes.size(); ++i) out[i] = toUnicode(static_cast<unsigned char>(bytes[i]));
    return out;
}

// One byte per unit; units outside the table become '?'.
std::string encode(std::u16string_view text) {
    const auto& t = tables();
    std::string out(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i) out[i] = t.fromUnit[text[i]];
    return out;
}

// The lead byte sets the length and, masked with 0x3F shifted right by length minus one, the top
// bits; the following bytes each give their low six bits. For example C3 A9 gives (0xC3 & 0x1F) <<
// 6 | 0x29 = 0xE9. A stray byte from 0x80 to 0xBF counts as a one-byte character, and a sequence
// cut short at the end uses what is there, then stops the loop.
std::string fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // Code points above the BMP have no UTF-16 unit here, so they become '?' directly.
        out += code > 0xFFFF ? '?' : fromUnicode(char16_t(code));
        i += length;
    }
    return out;
}

// Every unit in the table is at most 0xFFFF, so three bytes are enough; for example 0x20AC gives
// E2 82 AC.
std::string toUtf8(std::string_view bytes) {
    std::string out;
    for (char b : bytes) {
        const char16_t u = toUnicode(static_cast<unsigned char>(b));
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            out += char(0xC0 | u >> 6);
            out += char(0x80 | (u & 0x3F));
        } else {
            out += char(0xE0 | u >> 12);
            out += char(0x80 | (u >> 6 & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// Table lookup through an unsigned index, so bytes at 0x80 and above do not index negatively.
char upperChar(char c) { return tables().upper[static_cast<unsigned char>(c)]; }

std::string upper(std::string_view text) {
    const auto& t = tables();
    std::string out(text);
    for (char& c : out) c = t.upper[static_cast<unsigned char>(c)];
    return out;
}

}  // namespace cp1251
