/*
 * Checks the colors text conversions. The named-colour table must read both ways; "$" hex, decimal
 * and system-colour text must parse; tryStrToInt must accept and reject the listed forms; and bad
 * text must throw ConvertError with its message.
 */
#include <gtest/gtest.h>

#include "Colors.h"

namespace {

using namespace colors;

TEST(Colors, FortyTwoNamesEachReadBackToItself) {
    int count = 0;
    const NamedColor* names = namedColors(&count);
    ASSERT_EQ(count, 42);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(colorToString(names[i].value), names[i].name);
        EXPECT_EQ(stringToColor(names[i].name), names[i].value);
    }
}

TEST(Colors, TextBothWays) {
    EXPECT_EQ(colorToString(0x00123456), "$00123456");
    EXPECT_EQ(colorToString(clNavy), "clNavy");
    EXPECT_EQ(colorToString(clBtnFace), "clBtnFace");
    EXPECT_EQ(stringToColor("CLNAVY"), clNavy);
    EXPECT_EQ(stringToColor("$00abcdef"), 0x00ABCDEFu);
    // Since decimal 255 reads as clRed, red sits in the low byte.
    EXPECT_EQ(stringToColor("255"), clRed);
    // A negative decimal reads back as a system colour such as clBtnFace.
    EXPECT_EQ(stringToColor("-2147483633"), clBtnFace);
}

TEST(Colors, StrToIntReadsWhatTheFrameworkReads) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"  42", 42},
        {"+7", 7},
        {"-8", -8},
        {"$FF", 255},
        {"0x10", 16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"12 ", std::nullopt},
        {"1a", std::nullopt},
        {"$", std::nullopt},
        {"$100000000", std::nullopt},
        {"clRed", std::nullopt},
    };
    // "$FFFFFFFF" wraps to -1. "2147483648" and "$100000000" lie past 32 bits and give nullopt,
    // and so does a trailing space.
    for (const auto& c : cases) EXPECT_EQ(tryStrToInt(c.text), c.value) << c.text;
}

TEST(Colors, BadTextRaisesTheConvertMessage) {
    try {
        stringToColor("clNavyish");
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        // The message quotes the whole input text.
        EXPECT_STREQ(e.what(), "'clNavyish' is not a valid integer value");
    }
    EXPECT_THROW(strToInt("x1"), ConvertError);
}

}  // namespace
