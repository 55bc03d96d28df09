/*
 * Checks how the editor's highlighting rules are built from a command base and three colours, and
 * how colours are written as rule text and read back. buildEditorRules fills a TDrawRules with
 * three rules in a fixed order: values, commands, comments. It also marks the rules for compiling.
 * CompileRules then turns the rule text into key lists whose colours must equal the chosen ones.
 */
#include <gtest/gtest.h>

#include "BaseLoader.h"
#include "rules/EditorRules.h"
#include "rules/KeyColor.h"
#include "rules/RuleText.h"

namespace {

// A named colour is written without its cl prefix. Any other colour is $ and eight hex digits: the
// high byte, then red, green and blue. That is the reverse of the stored order, so 0x80000040
// (high byte 0x80, red 0x40) reads $80400000.
TEST(RuleText, NamesLoseTheirPrefixAndNumbersTurnToRgbOrder) {
    struct Case {
        TColor color;
        const char* text;
    };
    for (const Case& c : {Case{colors::clOlive, "Olive"}, Case{colors::clWhite, "White"}, Case{colors::clRed, "Red"},
                          Case{colors::clBtnFace, "BtnFace"}, Case{colors::rgb(0x12, 0x34, 0x56), "$00123456"},
                          Case{0x80000040, "$80400000"}})
        EXPECT_EQ(ColorToRuleText(c.color), c.text) << std::hex << c.color;
}

TEST(RuleText, EveryDialogColourReadsBackFromTheList) {
    int count = 0;
    const colors::NamedColor* names = colors::namedColors(&count);
    // Only the first 16 list entries are checked, and each must survive a write and a read
    // unchanged.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(StrToKeyColor(ColorToRuleText(names[i].value)), names[i].value) << names[i].name;
    for (TColor c :
         {colors::rgb(0x12, 0x34, 0x56), colors::rgb(1, 0, 0), colors::rgb(0, 0, 0xFE), colors::rgb(0xAB, 0xCD, 0xEF)})
        EXPECT_EQ(StrToKeyColor(ColorToRuleText(c)), c) << std::hex << c;
    // A system colour has no basic name: the list reads it as white.
    EXPECT_EQ(StrToKeyColor(ColorToRuleText(colors::clBtnFace)), colors::clWhite);
}

TEST(EditorRules, ThreeRulesFromTheBaseAndTheColours) {
    const CommandBase base = baseFromBytes("[bind]\r\nBinds a key.\r\n[cg_fov]\r\nField of view.\r\n");
    TDrawRules rules;
    // The stray rule and the cleared flag show that a build empties the list and sets NeedCompile
    // again.
    rules.Add();  // whatever was there goes
    rules.NeedCompile = false;
    const RuleColors colours{colors::clRed, colors::rgb(0x12, 0x34, 0x56), colors::clSilver};
    buildEditorRules(rules, base, colours);
    buildEditorRules(rules, base, colours);  // a rebuild replaces, never adds

    ASSERT_EQ(rules.Count(), 3);
    EXPECT_TRUE(rules.NeedCompile);
    const TColorRule& values = rules.Items(0);
    EXPECT_EQ(values.KeyDrawingType, dtBeginEnd);
    // The entry is begin, end and colour separated by semicolons, and its colour is the second of
    // the three RuleColors.
    EXPECT_EQ(values.KeyBegEndLst(), TStrings{"\";\";$00123456"});
    EXPECT_TRUE(values.Keywords().empty());
    EXPECT_EQ(values.ZOrder, 0);

    const TColorRule& commands = rules.Items(1);
    EXPECT_EQ(commands.KeyDrawingType, dtKeyShow);
    // Command names come from the base in its order, each with the first colour written by name.
    EXPECT_EQ(commands.Keywords(), (TStrings{"bind;Red", "cg_fov;Red"}));
    EXPECT_EQ(commands.ZOrder, 1);
    EXPECT_FALSE(commands.KeyCase || commands.PartWord);

    const TColorRule& comments = rules.Items(2);
    EXPECT_EQ(comments.KeyDrawingType, dtBeginLineEnd);
    EXPECT_EQ(comments.KeyLineEndLst(), TStrings{"//;Silver"});
    EXPECT_EQ(comments.ZOrder, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(rules.Items(i).Enabled);
        // All three rules take the commands colour, the first of RuleColors, as their default.
        EXPECT_EQ(rules.Items(i).DefKeyColor, colors::clRed);
        EXPECT_EQ(rules.Items(i).KeyBrushColor, colors::clWindow);
    }
}

TEST(EditorRules, CompiledListsCarryTheChosenColours) {
    const CommandBase base = baseFromBytes("[bind]\r\nx\r\n[Echo]\r\ny\r\n");
    TDrawRules rules;
    buildEditorRules(rules, base, RuleColors{colors::rgb(0x12, 0x34, 0x56), colors::clOlive, colors::clAqua});
    rules.CompileRules();

    const TCompiledKeywords& keys = rules.Items(1).compiledKeywords();
    ASSERT_EQ(keys.keys().size(), 2u);
    // Compiled keywords are upper-cased, so the base's Echo becomes ECHO, and the numeric colour
    // text parses back to the same value.
    EXPECT_EQ(keys.keyText(keys.keys()[1]), "ECHO");
    EXPECT_EQ(keys.colorOf(keys.keys()[1]), colors::rgb(0x12, 0x34, 0x56));
    const TKeyPair& quote = rules.Items(0).pairs()[0];
    EXPECT_EQ(quote.beg(), "\"");
    EXPECT_EQ(quote.end(), "\"");
    EXPECT_EQ(quote.Color, colors::clOlive);
    const TKeyPair& comment = rules.Items(2).pairs()[0];
    EXPECT_EQ(comment.beg(), "//");
    EXPECT_EQ(comment.Color, colors::clAqua);
}

TEST(EditorRules, EmptyBaseStillColoursValuesAndComments) {
    const CommandBase base;
    TDrawRules rules;
    // Default colours are Olive for values and Silver for comments. With no commands, the command
    // rule still exists but has no keywords.
    buildEditorRules(rules, base, RuleColors{});
    ASSERT_EQ(rules.Count(), 3);
    EXPECT_TRUE(rules.Items(1).Keywords().empty());
    EXPECT_EQ(rules.Items(0).KeyBegEndLst(), TStrings{"\";\";Olive"});
    EXPECT_EQ(rules.Items(2).KeyLineEndLst(), TStrings{"//;Silver"});
}

}  // namespace
