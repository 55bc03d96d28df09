#include "NameOrder.h"

#include <algorithm>
#include <utility>

#include "Cp1251.h"

namespace {

constexpr char16_t kDigits = 0x200;
constexpr char16_t kLatin = 0x300;
constexpr char16_t kRussian = 0x400;
constexpr char16_t kOtherCyrillic = 0x500;

bool ignored(char c) { return c == '-' || c == '\''; }

// Where a character stands in the order; the byte is upper-cased already.
char16_t weight(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (c >= '0' && c <= '9') return kDigits + (c - '0');
    if (c >= 'A' && c <= 'Z') return kLatin + (c - 'A');
    const char16_t unit = cp1251::toUnicode(byte);
    // Two steps per letter of the alphabet leave room for Ё right after Е.
    if (unit >= u'А' && unit <= u'Я') return kRussian + 2 * (unit - u'А');
    if (unit == u'Ё') return kRussian + 2 * (u'Е' - u'А') + 1;
    if ((unit >= 0x0400 && unit <= 0x040F) || unit == u'Ґ') return kOtherCyrillic + (unit - 0x0400);
    return byte;  // punctuation and symbols, in code page order
}

std::u16string sortKey(const std::string& name) {
    std::u16string key;
    key.reserve(name.size());
    for (char c : name)
        if (!ignored(c)) key += weight(cp1251::upperChar(c));
    return key;
}

}  // namespace

void sortNames(std::vector<std::string>& names) {
    // Each name's key is worked out once rather than at every comparison.
    std::vector<std::pair<std::u16string, std::string>> keyed;
    keyed.reserve(names.size());
    for (auto& name : names) keyed.emplace_back(sortKey(name), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i) names[i] = std::move(keyed[i].second);
}
