/*
 * Checks the cp1251 conversions. Every byte must decode to its own unit and encode back, and
 * survive a UTF-8 round trip. Known letters must map as expected, characters outside the code page
 * must become '?', and upper-casing must change letters only.
 */
#include <gtest/gtest.h>

#include <set>

#include "Cp1251.h"
#include "ScratchDir.h"

namespace {

std::string allBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

TEST(Cp1251, EveryByteSurvivesTheRoundTripThroughItsOwnUnit) {
    const std::u16string units = cp1251::decode(allBytes());
    // 256 distinct units means no two bytes share a character, so encode can restore every byte.
    EXPECT_EQ(std::set<char16_t>(units.begin(), units.end()).size(), 256u);
    EXPECT_EQ(cp1251::encode(units), allBytes());
    EXPECT_EQ(cp1251::fromUtf8(cp1251::toUtf8(allBytes())), allBytes());
}

TEST(Cp1251, KnownLettersAndSigns) {
    EXPECT_EQ(cp1251::decode(w1251("АЯаяЁё№")), u"АЯаяЁё№");
    EXPECT_EQ(w1251("Жж"), "\xC6\xE6");
    EXPECT_EQ(cp1251::fromUnicode(u'€'), '\x88');
    // A character with no byte in the code page comes out as '?'.
    EXPECT_EQ(cp1251::fromUnicode(u'中'), '?');
}

TEST(Cp1251, UpperCasesLatinAndCyrillicOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"abc xyz", "ABC XYZ"},
        {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {"ўіґєїјљњћќџђѓѕ", "ЎІҐЄЇЈЉЊЋЌЏЂЃЅ"},
        {"ABC АБВ 09+_[]{}", "ABC АБВ 09+_[]{}"},
        {"«»№€µ", "«»№€µ"},
    };
    for (const auto& c : cases) EXPECT_EQ(cp1251::upper(w1251(c.in)), w1251(c.out)) << c.in;
}

TEST(Cp1251, UpperCasingMovesNoByteOutsideTheLetters) {
    int changed = 0;
    for (int b = 0; b < 256; ++b)
        if (cp1251::upperChar(static_cast<char>(b)) != static_cast<char>(b)) ++changed;
    // That is 73 bytes in all: 26 + 32 + 15.
    EXPECT_EQ(changed, 26 + 32 + 15);  // a-z, а-я, and the fifteen other small Cyrillic letters
}

}  // namespace
