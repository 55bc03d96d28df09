/*
 * Checks how a TColorRule turns its three raw line lists into compiled tables: the keyword text
 * with its shared colour table, and the fixed-size begin/end or line-end pair table. The writers
 * SetKeywords, SetKeyBegEndLst and SetKeyLineEndLst compile at once. Lists edited through their
 * accessors wait for the next CompileLists. KeyCase and DefKeyColor are read at compilation, so
 * changing them has no effect until the next compile. The helpers flatten compiled keys and used
 * pairs into plain values for comparison, and Assign is checked to copy lists and settings and
 * then recompile.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/ColorRule.h"
#include "rules/KeyColor.h"

namespace {

using colors::clRed;

// The compiled keys as plain strings, in list order, with their colours.
std::vector<std::pair<std::string, TColor>> compiledKeys(const TColorRule& rule) {
    // Walks the compiled keyword table, not the raw Keywords list, so it shows exactly what a
    // compilation kept: the key text after any upper-casing, and the colour resolved through the
    // key's colour slot.
    const auto& c = rule.compiledKeywords();
    std::vector<std::pair<std::string, TColor>> out;
    for (const auto& k : c.keys()) out.emplace_back(std::string(c.keyText(k)), c.colorOf(k));
    return out;
}

using Keys = std::vector<std::pair<std::string, TColor>>;

// A rule with no owner has a null memo. Before any compilation its pair table has zero entries and
// its compiled keyword text is empty; the table gets its size only when the rule is compiled.
TEST(ColorRule, NewRuleHasTheDefaultsAndFindsNothingUncompiled) {
    TColorRule rule;
    EXPECT_EQ(rule.KeyDrawingType, dtBeginEnd);
    EXPECT_EQ(rule.KeyMaxHeight, 1);
    EXPECT_EQ(rule.DefKeyColor, 255u);
    EXPECT_EQ(rule.KeySelColor, 65535u);
    EXPECT_EQ(rule.KeyBrushColor, colors::clWindow);
    EXPECT_TRUE(rule.Enabled);
    EXPECT_FALSE(rule.KeyCase);
    EXPECT_FALSE(rule.PartWord);
    EXPECT_EQ(rule.ZOrder, 0);
    EXPECT_TRUE(rule.IntChar.empty());
    EXPECT_EQ(rule.pairCount(), 0);
    EXPECT_TRUE(rule.compiledKeywords().text().empty());
    EXPECT_EQ(rule.memo(), nullptr);
}

// Each key is upper-cased and wrapped as "*KEY*+" followed by one byte, and the string closes with
// a final "*". bind and seta both end up with the default colour and carry the same byte, while
// echo carries another, as keys of one colour share a colour slot. The raw list keeps the lines
// unchanged, colour parts included.
TEST(ColorRule, KeywordStringHasTheDelimitedForm) {
    TColorRule rule;
    rule.SetKeywords({"bind;red", "echo;blue", "seta"});
    const std::string expected = std::string("*BIND*+") + '\x01' + "*ECHO*+" + '\x02' + "*SETA*+" + '\x01' + "*";
    EXPECT_EQ(rule.compiledKeywords().text(), expected);
    EXPECT_EQ(rule.Keywords(), (TStrings{"bind;red", "echo;blue", "seta"}));
}

TEST(ColorRule, KeywordLinesFollowTheListSyntax) {
    TColorRule rule;
    rule.DefKeyColor = colors::clGreen;
    rule.SetKeywords({
        "plain",         // no ";": DefKeyColor
        "  \t",          // blank line: skipped
        " ;red",         // blank key: skipped
        "trail ;navy",   // trailing blank kept
        "odd;red;blue",  // second ";" spoils the colour: white
        "ws;  ",         // blank colour part: DefKeyColor
        "\xE0\xE1;red",  // Cyrillic is not upper-cased
    });
    // Only five of the seven lines become keys, in list order. The key text runs up to the first
    // ';' and keeps its own blanks, and only ASCII letters are upper-cased.
    EXPECT_EQ(compiledKeys(rule), (Keys{{"PLAIN", colors::clGreen},
                                        {"TRAIL ", colors::clNavy},
                                        {"ODD", colors::clWhite},
                                        {"WS", colors::clGreen},
                                        {"\xE0\xE1", clRed}}));
}

TEST(ColorRule, KeyCaseDecidesWhetherKeysAreUpperCased) {
    TColorRule rule;
    rule.SetKeywords({"bind", "BIND"});
    // With KeyCase off both spellings fold to the same text and both are kept, so duplicate keys
    // are not merged.
    EXPECT_EQ(compiledKeys(rule), (Keys{{"BIND", clRed}, {"BIND", clRed}}));
    rule.KeyCase = true;
    EXPECT_EQ(compiledKeys(rule), (Keys{{"BIND", clRed}, {"BIND", clRed}})) << "KeyCase waits for a compilation";
    // Writing the list back through its writer is enough to recompile with the new KeyCase, after
    // which each key keeps the case it was written in.
    rule.SetKeywords(rule.Keywords());
    EXPECT_EQ(compiledKeys(rule), (Keys{{"bind", clRed}, {"BIND", clRed}}));
}

TEST(ColorRule, ColourTableSharesEntriesAndOverflowTakesThePreviousKeysColour) {
    TStrings lines;
    // k0..k40 carry 41 different colours, which fills the colour table. Slots are numbered from 1,
    // so k0 has slot 1 and k40 has slot 41.
    for (int i = 0; i < 41; ++i) lines.push_back("k" + std::to_string(i) + ";$" + std::to_string(100000 + i));
    lines.push_back("same;$100000");   // reuses entry 1
    lines.push_back("extra;$200000");  // 42nd colour: no room
    TColorRule rule;
    rule.SetKeywords(lines);
    const auto& c = rule.compiledKeywords();
    ASSERT_EQ(c.keys().size(), 43u);
    EXPECT_EQ(c.colorCount(), 41);
    // "same" has k0's colour, so it takes slot 1 without a new table entry.
    EXPECT_EQ(c.keys()[41].ColorSlot, 1);
    EXPECT_EQ(c.keys()[42].ColorSlot, 1) << "the key before it had slot 1";
    EXPECT_EQ(c.keys()[40].ColorSlot, 41);
    // The last slot still resolves to the colour its own line gave.
    EXPECT_EQ(c.colorOf(c.keys()[40]), StrToKeyColor("$100040"));
}

// A plain copy of one pair-table entry, so that lists of pairs can be compared and printed in
// failure messages.
struct PairExpect {
    std::string beg, end;
    TColor color;
};

// The pair table has a fixed number of entries. The first entry with an empty begin key marks the
// end of what scans use, so no entry after it is returned.
std::vector<PairExpect> usedPairs(const TColorRule& rule) {
    std::vector<PairExpect> out;
    for (const auto& p : rule.pairs()) {
        if (p.beg().empty()) break;
        out.push_back({std::string(p.beg()), std::string(p.end()), p.Color});
    }
    return out;
}

// Needed by EXPECT_EQ when it compares vectors of PairExpect.
bool operator==(const PairExpect& a, const PairExpect& b) {
    return a.beg == b.beg && a.end == b.end && a.color == b.color;
}

// Lets gtest print an entry as {begin|end|colour} when a comparison fails.
void PrintTo(const PairExpect& p, std::ostream* os) { *os << "{" << p.beg << "|" << p.end << "|" << p.color << "}"; }

using Pairs = std::vector<PairExpect>;

TEST(ColorRule, BeginEndLinesNeedTwoSemicolonsBeforeTheColour) {
    TColorRule rule;
    // Each line reads begin;end;colour. A line with a single ';' has no colour part, so its second
    // field is the end key and the colour is the default red. An empty field between two ';' gives
    // an empty end key. Keys are cut to six characters, so longbegin becomes longbe.
    rule.SetKeyBegEndLst({"\";\";navy", "//;blue", "{;;red", "longbegin;longend;lime", "(;)"});
    // Compiling sizes the table to 40 entries, whatever the number of lines.
    EXPECT_EQ(rule.pairCount(), 40);
    EXPECT_EQ(usedPairs(rule), (Pairs{{"\"", "\"", colors::clNavy},
                                      {"//", "blue", clRed},  // "blue" is the end key
                                      {"{", "", clRed},
                                      {"longbe", "longen", colors::clLime},
                                      {"(", ")", clRed}}));
}

TEST(ColorRule, MalformedBeginEndLineEndsTheTable) {
    // A line without ';', a line with an empty begin key, and an empty line each leave entry 1
    // with an empty begin, which is where usedPairs stops.
    for (const char* bad : {"nosemicolon", ";x;red", ""}) {
        TColorRule rule;
        rule.SetKeyBegEndLst({"a;b", bad, "c;d"});
        EXPECT_EQ(usedPairs(rule), (Pairs{{"a", "b", clRed}})) << bad;
        EXPECT_EQ(rule.pairs()[2].beg(), "c") << "later entries are filled but never reached";
    }
}

TEST(ColorRule, LineEndLinesAndTheSemicolonKey) {
    TColorRule rule;
    // A line-end line is a key with an optional ";colour". The first character always belongs to
    // the key, so ";;navy" gives the key ';' in navy. ";rem" has no further ';' and stays a whole
    // key in the default red. Keys are cut to six characters, as in the begin/end table.
    rule.SetKeyLineEndLst({"//;green", ";;navy", ";rem", "#", "toolong;aqua"});
    EXPECT_EQ(usedPairs(rule), (Pairs{{"//", "", colors::clGreen},
                                      {";", "", colors::clNavy},
                                      {";rem", "", clRed},
                                      {"#", "", clRed},
                                      {"toolon", "", colors::clAqua}}));
    rule.SetKeyLineEndLst({"//", "", "#"});
    EXPECT_EQ(usedPairs(rule), (Pairs{{"//", "", clRed}})) << "an empty line ends the table";
}

TEST(ColorRule, PairListsStopAtTheTableSize) {
    TStrings lines;
    // 45 lines meet a 40-entry table, so the last five never reach it.
    for (int i = 0; i < 45; ++i) lines.push_back("k" + std::to_string(i) + ";e");
    TColorRule rule;
    rule.SetKeyBegEndLst(lines);
    EXPECT_EQ(usedPairs(rule).size(), 40u);
    EXPECT_EQ(rule.KeyBegEndLst().size(), 45u) << "the list itself keeps every line";
}

TEST(ColorRule, CompileListsUsesTheListsOfTheDrawingType) {
    TColorRule rule;
    rule.KeyBegEndLst() = {"a;b"};
    rule.KeyLineEndLst() = {"//"};
    rule.Keywords() = {"bind"};

    // Under dtBeginLineEnd only the line-end list is compiled into the pair table, and the
    // keywords stay uncompiled.
    rule.KeyDrawingType = dtBeginLineEnd;
    EXPECT_TRUE(rule.CompileLists());
    EXPECT_EQ(usedPairs(rule), (Pairs{{"//", "", clRed}}));
    EXPECT_TRUE(rule.compiledKeywords().keys().empty()) << "keywords belong to dtKeyShow only";

    rule.KeyLineEndLst().clear();
    // The result stays true here although the compiled pair table ends up empty.
    EXPECT_TRUE(rule.CompileLists()) << "KeyBegEndLst has lines whatever the type";
    EXPECT_TRUE(usedPairs(rule).empty()) << "an empty line-end list leaves no pairs";

    // dtKeyShow compiles the keywords and uses the begin/end list for the pair table.
    rule.KeyDrawingType = dtKeyShow;
    EXPECT_TRUE(rule.CompileLists());
    EXPECT_EQ(compiledKeys(rule), (Keys{{"BIND", clRed}}));
    EXPECT_EQ(usedPairs(rule), (Pairs{{"a", "b", clRed}}));

    TColorRule empty;
    empty.KeyDrawingType = dtKeyShow;
    // With all three lists empty, CompileLists reports false.
    EXPECT_FALSE(empty.CompileLists());
}

TEST(ColorRule, DefKeyColorIsTakenAtCompilation) {
    TColorRule rule;
    rule.KeyDrawingType = dtKeyShow;
    rule.Keywords() = {"bind"};
    rule.CompileLists();
    // Changing DefKeyColor after compiling leaves the compiled colours alone until CompileLists
    // runs again.
    rule.DefKeyColor = colors::clBlue;
    EXPECT_EQ(compiledKeys(rule), (Keys{{"BIND", clRed}}));
    rule.CompileLists();
    EXPECT_EQ(compiledKeys(rule), (Keys{{"BIND", colors::clBlue}}));
}

// A rule compiled once, then changed, compiles to what a fresh rule with the
// same lists and settings gives: nothing of the earlier compilation is kept.
TEST(ColorRule, CompileListsAfterAChangeGivesWhatAFreshRuleGives) {
    // Gives a rule the same three lists and drawing type before any change is applied.
    const auto setUp = [](TColorRule& rule, TKeyDrawingType type) {
        rule.KeyDrawingType = type;
        rule.Keywords() = {"bind", "echo;blue"};
        rule.KeyBegEndLst() = {"a;b", "<;>;lime"};
        rule.KeyLineEndLst() = {"//"};
    };
    // Each entry changes one setting, one list or the table size. The writer entries first compile
    // an unrelated list, so anything left over from that compilation would show.
    const std::pair<const char*, std::function<void(TColorRule&)>> changes[] = {
        {"nothing", [](TColorRule&) {}},
        {"KeyCase", [](TColorRule& r) { r.KeyCase = true; }},
        {"DefKeyColor", [](TColorRule& r) { r.DefKeyColor = colors::clNavy; }},
        {"drawing type", [](TColorRule& r) { r.KeyDrawingType = dtKeyShow; }},
        {"a keyword", [](TColorRule& r) { r.Keywords()[1] = "echo;red"; }},
        {"a begin/end line", [](TColorRule& r) { r.KeyBegEndLst().push_back("{;}"); }},
        {"a line-end line", [](TColorRule& r) { r.KeyLineEndLst()[0] = "#;teal"; }},
        // Writers compile straight into the tables; the lists come back after.
        {"line-end writer",
         [](TColorRule& r) {
             r.SetKeyLineEndLst({"%"});
             r.KeyLineEndLst() = {"//"};
         }},
        {"keyword writer",
         [](TColorRule& r) {
             r.SetKeywords({"seta"});
             r.Keywords() = {"bind", "echo;blue"};
         }},
        {"pair table size", [](TColorRule& r) { r.SetPairCount(5); }},
    };
    for (const TKeyDrawingType type : {dtKeyShow, dtBeginLineEnd}) {
        for (const auto& [what, change] : changes) {
            TColorRule rule, fresh;
            setUp(rule, type);
            rule.CompileLists();
            change(rule);
            const bool hasLines = rule.CompileLists();

            setUp(fresh, type);
            change(fresh);
            // The fresh rule gets the table size the recompiled rule ended with, so only the table
            // contents are compared.
            fresh.SetPairCount(rule.pairCount());
            EXPECT_EQ(hasLines, fresh.CompileLists()) << what;
            EXPECT_EQ(compiledKeys(rule), compiledKeys(fresh)) << what << ", type " << type;
            EXPECT_EQ(usedPairs(rule), usedPairs(fresh)) << what << ", type " << type;
        }
    }
}

TEST(ColorRule, AssignCopiesAllButIntCharAndKeySelColorAndCompilesWithTheSourceSettings) {
    TColorRule source;
    source.ZOrder = 7;
    source.IntChar = "x";
    source.KeyMaxHeight = 3;
    source.KeyDrawingType = dtKeyShow;
    source.KeyCase = true;
    source.Enabled = false;
    source.PartWord = true;
    source.DefKeyColor = colors::clTeal;
    source.KeySelColor = colors::clBlack;
    source.KeyBrushColor = colors::clSilver;
    source.Keywords() = {"bind", "Echo;lime"};
    source.KeyBegEndLst() = {"<;>"};
    source.KeyLineEndLst() = {"//"};

    TColorRule target;
    // Assign copies the lists and settings and recompiles. KeyCase keeps the keys in their written
    // case, and the source's DefKeyColor teal colours both bind and the colourless "<;>" pair.
    target.Assign(source);
    EXPECT_EQ(target.ZOrder, 7);
    EXPECT_EQ(target.KeyMaxHeight, 3);
    EXPECT_EQ(target.KeyDrawingType, dtKeyShow);
    EXPECT_TRUE(target.KeyCase);
    EXPECT_FALSE(target.Enabled);
    EXPECT_TRUE(target.PartWord);
    EXPECT_EQ(target.DefKeyColor, colors::clTeal);
    EXPECT_EQ(target.KeyBrushColor, colors::clSilver);
    // IntChar is not copied and KeySelColor is not taken from the source: the target ends with an
    // empty IntChar and with clYellow.
    EXPECT_TRUE(target.IntChar.empty());
    EXPECT_EQ(target.KeySelColor, colors::clYellow);
    EXPECT_EQ(target.Keywords(), source.Keywords());
    EXPECT_EQ(target.KeyBegEndLst(), source.KeyBegEndLst());
    EXPECT_EQ(target.KeyLineEndLst(), source.KeyLineEndLst());
    EXPECT_EQ(compiledKeys(target), (Keys{{"bind", colors::clTeal}, {"Echo", colors::clLime}}));
    EXPECT_EQ(usedPairs(target), (Pairs{{"<", ">", colors::clTeal}})) << "the begin/end pairs are compiled last";

    target.Assign(target);
    EXPECT_EQ(target.Keywords(), source.Keywords()) << "assigning a rule to itself keeps its lists";
}

TEST(ColorRule, KeysWithStarsOrBeyondThirtyOneCharactersStayWhole) {
    const std::string longKey(40, 'q');
    TColorRule rule;
    rule.SetKeywords({"*", "a*b;blue", longKey, "*+"});
    // A lone '*', a key with '*' inside, a key longer than 31 characters and "*+" all come back
    // whole and upper-cased, in list order.
    EXPECT_EQ(compiledKeys(rule),
              (Keys{{"*", clRed}, {"A*B", colors::clBlue}, {std::string(40, 'Q'), clRed}, {"*+", clRed}}));
}

}  // namespace
