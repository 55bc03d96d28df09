/*
 * Checks that colorRuns splits text at caret codes into runs, each with a color index, together
 * with hasColorCodes and colorOfCode.
 */
#include <gtest/gtest.h>

#include "ColorCodes.h"

namespace {

TEST(ColorCodes, RunsAsTheGameDrawsThem) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, int>> runs;
    };
    // Text before any code is color 7. A caret at the end, or one followed by another caret, is
    // drawn as text, and two codes in a row leave no empty run between them.
    const Case cases[] = {
        {"plain", {{"plain", 7}}},
        {"^1Red^7White", {{"Red", 1}, {"White", 7}}},
        {"^8black^9red^bfrom a letter", {{"black", 0}, {"red", 1}, {"from a letter", 2}}},
        {"a^^1b", {{"a^", 7}, {"b", 1}}},  // "^^" is no code: the first "^" is drawn
        {"end^", {{"end^", 7}}},
        {"^1^2two", {{"two", 2}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, int>> runs;
        for (const ColorRun& run : colorRuns(c.text)) runs.emplace_back(run.text, run.color);
        EXPECT_EQ(runs, c.runs) << c.text;
    }
    EXPECT_FALSE(hasColorCodes("a^^"));
    EXPECT_TRUE(hasColorCodes("x^0"));
    EXPECT_EQ(colorOfCode(3), 0xFFFF00u);
}

}  // namespace
