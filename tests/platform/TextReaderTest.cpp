/*
 * Checks the line rules of a TextReader built straight from a string: CR LF or a lone CR ends a
 * line, a lone LF stays in the text, a final end adds no empty line, and reading stops at the
 * first 0x1A byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextReader.h"

namespace {

using Lines = std::vector<std::string>;

Lines linesOf(const std::string& bytes) {
    TextReader reader(bytes);
    Lines lines;
    do lines.push_back(reader.readLine());
    while (!reader.atEnd());
    return lines;
}

TEST(TextReader, LineRules) {
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\nb\n", {"a\nb\n"}},
        {"a\r\n\nb", {"a", "\nb"}},
        {"a\r\nb\x1A\r\nc", {"a", "b"}},
        {"\x1A"
         "abc",
         {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(linesOf(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

}  // namespace
