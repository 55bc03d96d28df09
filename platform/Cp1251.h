#pragma once
// Windows-1251 text: every byte maps to one UTF-16 unit and back, so files
// written by the program survive a round trip through the widgets unchanged.
#include <string>
#include <string_view>

namespace cp1251 {

char16_t toUnicode(unsigned char byte);
// Units with no Windows-1251 byte become '?'.
char fromUnicode(char16_t unit);

std::u16string decode(std::string_view bytes);
std::string encode(std::u16string_view text);

// The program's texts are written as UTF-8 in the sources; this gives their
// Windows-1251 bytes (characters outside the BMP become '?').
std::string fromUtf8(std::string_view utf8);
std::string toUtf8(std::string_view bytes);

// The system's ANSI upper-casing: small Latin and Cyrillic letters (ё too)
// become capitals, every other byte stays.
char upperChar(char c);
std::string upper(std::string_view text);

}  // namespace cp1251
