#pragma once
// Letter case of ASCII only, a to z: the way the game's engine and the memo's
// keyword lists compare names, where Windows-1251 letters stay as they are.
#include <string>
#include <string_view>

namespace ascii {

constexpr char upperChar(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

inline void upperInPlace(std::string& text) {
    for (char& c : text) c = upperChar(c);
}

inline std::string upper(std::string_view text) {
    std::string s(text);
    upperInPlace(s);
    return s;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperChar(a[i]) != upperChar(b[i])) return false;
    return true;
}

}  // namespace ascii
