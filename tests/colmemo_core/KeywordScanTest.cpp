/*
 * Checks keyword scanning of dtKeyShow rules: where word boundaries allow a match, how PartWord
 * and KeyCase change that, that occurrences of one key never overlap, and that records come key by
 * key in list order at whole-text positions. ScanKeys writes from the slot it is given and returns
 * the next free one, so several producers can share one list. A randomized test compares the scan
 * with referenceKeywordScan, a one-key-at-a-time search, on many small rules and texts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "ReferenceKeywordScan.h"
#include "ScanFixture.h"

namespace {

using Spans = std::vector<std::pair<int, int>>;

// PartWord and KeyCase are set before SetKeywords because the writer compiles at once and reads
// KeyCase at that moment.
TColorRule& keywordRule(TColorRule& rule, TStrings words, bool partWord = false, bool keyCase = false) {
    rule.KeyDrawingType = dtKeyShow;
    rule.PartWord = partWord;
    rule.KeyCase = keyCase;
    rule.SetKeywords(words);
    return rule;
}

struct WordCase {
    const char* text;
    bool partWord;
    bool keyCase;
    Spans expected;
};

class KeywordBoundaries : public testing::TestWithParam<WordCase> {};

TEST_P(KeywordBoundaries, BindIsFoundWhereTheRulesSay) {
    TColorRule rule;
    keywordRule(rule, {"bind"}, GetParam().partWord, GetParam().keyCase);
    EXPECT_EQ(spans(scanText(rule, GetParam().text).records), GetParam().expected) << GetParam().text;
}

// ASCII letters and '@' join a word, while digits, '_', ';', '[' and line breaks do not. Letters
// match without case unless KeyCase is on, and PartWord allows matches inside words.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeywordBoundaries,
    testing::Values(WordCase{"bind x", false, false, {{0, 3}}}, WordCase{"rebind", false, false, {}},
                    WordCase{"bindings", false, false, {}}, WordCase{"my_bind", false, false, {{3, 6}}},
                    WordCase{"2bind", false, false, {{1, 4}}}, WordCase{"bind2", false, false, {{0, 3}}},
                    WordCase{"@bind", false, false, {}}, WordCase{"bind[", false, false, {{0, 3}}},
                    WordCase{"\xC0"
                             "bind\xE0",
                             false,
                             false,
                             {{1, 4}}},  // Cyrillic is no letter
                    WordCase{"x\r\nBiNd", false, false, {{3, 6}}}, WordCase{"rebind", true, false, {{2, 5}}},
                    WordCase{"BIND bind", false, true, {{5, 8}}},
                    WordCase{"bind; bind", false, false, {{0, 3}, {6, 9}}}));

TEST(KeywordScan, NonOverlappingOccurrencesPerKey) {
    TColorRule whole, part;
    keywordRule(whole, {"aa"});
    keywordRule(part, {"aa"}, true);
    // After a match the search resumes behind it, so "AAA" yields only 0..1 while "AAAA" yields
    // two matches.
    EXPECT_EQ(spans(scanText(part, "AAAA").records), (Spans{{0, 1}, {2, 3}}));
    EXPECT_EQ(spans(scanText(part, "AAA").records), (Spans{{0, 1}}));
    // Without PartWord, every occurrence in "AAAA" has a letter beside it.
    EXPECT_EQ(spans(scanText(whole, "AAAA").records), Spans{});
    // A rejected occurrence still hides one that starts inside it.
    TColorRule dash;
    keywordRule(dash, {"a-a"});
    // "a-a" at 1..3 fails because of the x before it, and the occurrence at 3..5 starts inside
    // that one.
    EXPECT_EQ(spans(scanText(dash, "xa-a-a ").records), Spans{});
}

TEST(KeywordScan, RecordsComeKeyByKeyWithTheirColoursAndOffsets) {
    TestOwner memo;
    TColorRule rule(&memo);
    rule.ZOrder = 9;
    keywordRule(rule, {"echo;blue", "bind", "echo;lime"});
    const std::string text = "skip\r\nbind x; echo y; bind z";
    // The scan starts at 6, just past "skip" and its line break, and positions count in the whole
    // text. Each list line yields its own records, so echo appears once in blue and once in lime,
    // and next is the four records written.
    const ScanResult r = scanText(rule, text, 6);
    const std::vector<TKeyDescr> expected = {
        {14, 17, colors::clBlue, 9, true},
        {6, 9, colors::clRed, 9, true},
        {22, 25, colors::clRed, 9, true},
        {14, 17, colors::clLime, 9, true},
    };
    EXPECT_EQ(r.records, expected);
    EXPECT_EQ(r.next, 4);
    EXPECT_EQ(memo.range.FKeyMin, 6);
    EXPECT_EQ(memo.range.FKeyMax, 25);
}

TEST(KeywordScan, AppendsFromTheGivenSlotAndReusesRecords) {
    TColorRule rule;
    keywordRule(rule, {"bind"});
    const char text[] = "bind bind";
    TKeyDescrList list;
    for (int i = 0; i < 3; ++i) list.slot(i) = {100, 200, 1, 1, false};
    // Writing starts at slot 2, and the two matches fill slots 2 and 3, so the call returns 4.
    EXPECT_EQ(rule.ScanKeys(2, text, text, 9, list), 4);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list[1].BegPos, 100) << "slots before Index are left alone";
    EXPECT_EQ(list[2].BegPos, 0);
    EXPECT_EQ(list[3].BegPos, 5);
    EXPECT_EQ(rule.ScanKeys(4, text, text, 9, list), 6) << "the next producer goes on at the next free slot";
}

TEST(KeywordScan, NoKeywordsOrUncompiledFindNothing) {
    TColorRule rule;
    rule.KeyDrawingType = dtKeyShow;
    rule.Keywords() = {"bind"};
    EXPECT_EQ(scanText(rule, "bind").next, 0) << "not compiled yet";
    rule.SetKeywords({" ", ";red"});
    // Blank keys are dropped at compilation, so nothing is left to find.
    EXPECT_EQ(scanText(rule, "bind ; red").next, 0);
}

TEST(KeywordScan, StarsAndLongKeysAreSearchedWhole) {
    const std::string longKey = "cg_averyveryverylongcommandname_over31";
    TColorRule rule;
    keywordRule(rule, {"*", "a*b", longKey, "x"}, false, true);
    const std::string text = "a*b * " + longKey + " x";
    // With KeyCase on, records follow list order: '*' at 4, "a*b" at 0..2, the 38-character key at
    // 6..43 and x at 45.
    EXPECT_EQ(spans(scanText(rule, text).records), (Spans{{4, 4}, {0, 2}, {6, 43}, {45, 45}}));
}

TEST(KeywordScan, ShorterTextAfterALongerOneLeavesNoStaleMatches) {
    TColorRule rule;
    keywordRule(rule, {"echo"});
    EXPECT_EQ(scanText(rule, "a b c d e f echo").next, 1);
    // The shorter text must give no match, whatever the longer scan left behind.
    EXPECT_EQ(scanText(rule, "ec").next, 0);
}

TEST(KeywordScan, MatchesThePlainOneKeyAtATimeSearchOnRandomRulesAndTexts) {
    std::mt19937 rng(20240611);
    const std::string letters =
        "abAB@_ *+;\r\n\xE0\xC0"
        "1";
    std::string alphabet;
    auto randomText = [&](int maxLength) {
        std::string s(rng() % (maxLength + 1), ' ');
        for (char& c : s) c = alphabet[rng() % alphabet.size()];
        return s;
    };
    const char* colorNames[] = {"", ";red", ";blue", ";$123456", ";lime"};
    for (int round = 0; round < 400; ++round) {
        // Few distinct characters make overlapping and repeated keys common.
        alphabet.clear();
        // Two to seven characters drawn from letters form the round's alphabet.
        for (int n = 2 + rng() % 6; n > 0; --n) alphabet += letters[rng() % letters.size()];
        TColorRule rule;
        rule.ZOrder = rng() % 4;
        TStrings words;
        // Up to eleven keys of up to four characters each, with no colour or one of four.
        for (int n = rng() % 12; n > 0; --n) words.push_back(randomText(4) + colorNames[rng() % 5]);
        keywordRule(rule, words, rng() % 2, rng() % 2);
        const std::string text = randomText(120);
        const int from = text.empty() ? 0 : rng() % text.size();
        const ScanResult r = scanText(rule, text, from);
        // ASSERT stops at the first round that differs, and the round number is printed.
        ASSERT_EQ(r.records, referenceKeywordScan(rule, std::string_view(text).substr(from), from))
            << "round " << round;
    }
}

}  // namespace
