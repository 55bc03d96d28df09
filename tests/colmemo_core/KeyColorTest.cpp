#include <gtest/gtest.h>

#include "rules/KeyColor.h"

namespace {

struct ColorCase {
    const char* text;
    TColor expected;
};

class StrToKeyColorTest : public testing::TestWithParam<ColorCase> {};

TEST_P(StrToKeyColorTest, ReadsTheListNotation) {
    EXPECT_EQ(StrToKeyColor(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrToKeyColorTest,
    testing::Values(
        // names: any ASCII case, blanks and control characters around
        ColorCase{"red", 0x0000FF}, ColorCase{"  Red\t", 0x0000FF}, ColorCase{"RED", 0x0000FF},
        ColorCase{"navy", 0x800000}, ColorCase{"Fuchsia", 0xFF00FF}, ColorCase{"\x01gray\r\n", 0x808080},
        // hex RRGGBB, bare, "#" or "$", and the $00RRGGBB the config editor writes
        ColorCase{"FF0000", 0x0000FF}, ColorCase{"#FF0000", 0x0000FF}, ColorCase{"$FF0000", 0x0000FF},
        ColorCase{"$00FF0000", 0x0000FF}, ColorCase{"$00123456", 0x563412}, ColorCase{"0000ff", 0xFF0000},
        ColorCase{"ff#00", 0x00FF00}, ColorCase{"$FFFFFFFF", 0xFFFFFF}, ColorCase{"$AA123456", 0x563412},
        // unreadable: white
        ColorCase{"rde", 0xFFFFFF}, ColorCase{"clRed", 0xFFFFFF}, ColorCase{"", 0xFFFFFF},
        ColorCase{"red;blue", 0xFFFFFF}, ColorCase{"##FF", 0xFFFFFF}, ColorCase{"12$34", 0xFFFFFF},
        // only the first 10 characters count
        ColorCase{"00000000FF", 0xFF0000}, ColorCase{"00000000FFF", 0xFF0000}, ColorCase{"  000000FF00", 0x00FF00}));

}  // namespace
