#pragma once
// Texts of tests are UTF-8 with LF breaks, for reading in the repository;
// the program's files and editor hold Windows-1251 with CR LF. No Qt.
#include <string>
#include <string_view>

#include "Cp1251.h"

inline std::string w1251Lines(std::string_view utf8) {
    std::string text;
    for (const char c : cp1251::fromUtf8(utf8)) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return text;
}
