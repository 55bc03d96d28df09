/*
 * Unit checks for the config editor's text helpers: the word under a caret, command lookup in a
 * base loaded from raw bytes, a font read from the first line, and appending a line. Each test
 * calls one free function on literal input and compares the exact result, so delimiter,
 * letter-case and line-break handling are pinned down byte for byte.
 */
#include <gtest/gtest.h>

#include "BaseLoader.h"
#include "config/ConfigText.h"
#include "lookup/CommandMatch.h"
#include "lookup/WordAtCaret.h"

namespace {

// A caret touching a word on either side returns that word. Caret 4, just past the d of bind,
// still gives bind. Caret 7, between a blank and a quote, gives nothing, so the double quote
// counts as a delimiter, like blank, CR, tab and semicolon.
TEST(WordAtCaret, RunOfNonDelimitersAroundTheCaret) {
    const std::string text = "bind x \"cg_fov 90\"\r\n\tseta;name\r\nlast";
    struct Case {
        std::size_t caret;
        const char* word;
    };
    for (const Case& c : {Case{0, "bind"}, Case{2, "bind"}, Case{4, "bind"},  // start, inside, end
                          Case{7, ""},                                        // between a blank and a double quote
                          Case{8, "cg_fov"},                                  // just after the quote
                          Case{14, "cg_fov"}, Case{18, ""},                   // after the closing quote, before CR
                          Case{21, "seta"}, Case{26, "name"}, Case{text.size(), "last"}, Case{text.size() - 2, "last"}})
        EXPECT_EQ(wordAtCaret(text, c.caret), c.word) << "caret " << c.caret;
    EXPECT_EQ(wordAtCaret("", 0), "");
    // A caret past the end is treated as the end of the text.
    EXPECT_EQ(wordAtCaret("word", 99), "word");
}

TEST(CommandMatch, AnyLetterCaseAndTheLastEntryWins) {
    const CommandBase base =
        baseFromBytes("[Bind]\r\nfirst\r\n[cg_fov]\r\nfov\r\n[BIND]\r\nsecond\r\n[\xD4\xEE\xED]\r\ncyrillic\r\n");

    // Two entries differ only in letter case, and the later one is returned.
    const baseType* bind = lastCommandNamed(base, "bInD");
    ASSERT_NE(bind, nullptr);
    EXPECT_EQ(bind->cmd, "BIND");
    EXPECT_EQ(bind->tip, "second\r\n");
    const baseType* cyrillic = lastCommandNamed(base, "\xF4\xEE\xED");  // фон -> Фон
    ASSERT_NE(cyrillic, nullptr);
    EXPECT_EQ(cyrillic->tip, "cyrillic\r\n");
    // Only a whole name matches: a prefix of cg_fov finds nothing, and an empty name matches no
    // entry.
    EXPECT_EQ(lastCommandNamed(base, "cg_fo"), nullptr);
    EXPECT_EQ(lastCommandNamed(base, ""), nullptr);
}

TEST(ConfigText, FontOnlyFromAnExactFirstLinePrefix) {
    EXPECT_EQ(fontFromFirstLine("//font:Courier New\r\nbind x y"), "Courier New");
    // The value runs to the end of the first line, and its blanks are not trimmed.
    EXPECT_EQ(fontFromFirstLine("//font: Lucida \r\n"), " Lucida ");
    EXPECT_EQ(fontFromFirstLine("//font:"), "");
    // The prefix must match exactly, in letter case and at the very start of the text.
    EXPECT_EQ(fontFromFirstLine("//Font:Courier New"), std::nullopt);
    EXPECT_EQ(fontFromFirstLine(" //font:Courier New"), std::nullopt);
    EXPECT_EQ(fontFromFirstLine("bind x\r\n//font:Courier New"), std::nullopt);
    EXPECT_EQ(fontFromFirstLine("//fon"), std::nullopt);
}

TEST(ConfigText, AddedLineBecomesTheLastLine) {
    // Empty text gets the line plus CRLF. Otherwise the text's own ending is kept: with no final
    // CRLF the line is joined after one and left bare, and with one the line gets one too.
    EXPECT_EQ(withLineAdded(u"", u"//25.04.2004"), u"//25.04.2004\r\n");
    EXPECT_EQ(withLineAdded(u"a\r\nb", u"//d"), u"a\r\nb\r\n//d");
    EXPECT_EQ(withLineAdded(u"a\r\nb\r\n", u"//d"), u"a\r\nb\r\n//d\r\n");
}

}  // namespace
