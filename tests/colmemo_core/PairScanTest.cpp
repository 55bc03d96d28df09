/*
 * Checks the pair scans. dtBeginEnd rules colour from a begin key through its end key, and
 * dtBeginLineEnd rules colour from a key to the end of its line. Both write records that include
 * the keys themselves, at whole-text positions and with the rule's ZOrder. A begin key that is
 * never closed leaves a dropped slot and stops the search.
 */
#include <gtest/gtest.h>

#include "ScanFixture.h"

namespace {

using Spans = std::vector<std::pair<int, int>>;

TColorRule& pairRule(TColorRule& rule, TStrings lines) {
    rule.KeyDrawingType = dtBeginEnd;
    rule.SetKeyBegEndLst(lines);
    return rule;
}

TColorRule& lineEndRule(TColorRule& rule, TStrings lines) {
    rule.KeyDrawingType = dtBeginLineEnd;
    rule.SetKeyLineEndLst(lines);
    return rule;
}

TEST(BeginEndScan, QuotedWordsGiveOneSpanEach) {
    TestOwner memo;
    TColorRule rule(&memo);
    rule.ZOrder = 4;
    pairRule(rule, {"\";\";navy"});
    const ScanResult r = scanText(rule, "x\r\nbind \"a b\" \"c\"", 3);
    EXPECT_EQ(r.records,
              (std::vector<TKeyDescr>{{8, 12, colors::clNavy, 4, false}, {14, 16, colors::clNavy, 4, false}}));
    EXPECT_EQ(memo.range.FKeyMin, 8);
    EXPECT_EQ(memo.range.FKeyMax, 16);
}

TEST(BeginEndScan, UnclosedBeginDropsItsSlotAndEndsTheSearch) {
    TestOwner memo;
    TColorRule rule(&memo);
    rule.ZOrder = 6;
    pairRule(rule, {"\";\""});
    const ScanResult r = scanText(rule, "\"a\"b\"");
    EXPECT_EQ(spans(r.records), (Spans{{0, 2}})) << "the closing quote cannot open the next span";
    ASSERT_EQ(r.list.Count(), 2);
    EXPECT_EQ(r.list[1].BegPos, TKeyDescr::NoSpan);
    EXPECT_EQ(r.list[1].ZOrder, 6);
    EXPECT_EQ(memo.range.FKeyMax, 2) << "a dropped record leaves the key range alone";

    // A lone quote still takes a slot, but the slot is dropped and not counted in the returned
    // index.
    const ScanResult lone = scanText(rule, "say \"hi");
    EXPECT_EQ(lone.next, 0);
    EXPECT_EQ(lone.list.Count(), 1);
}

TEST(BeginEndScan, EarliestBeginWinsAndTheFirstListedOnATie) {
    TColorRule slashes, slash;
    pairRule(slashes, {"//;\r;red", "/;x;blue"});
    pairRule(slash, {"/;x;blue", "//;\r;red"});
    const std::string text = "a //b x\rc";
    // In "a //b x\rc" both lists find a begin at 2 and the first listed pair wins. So "//" runs to
    // '\r' at 7, while "/" runs to x at 6.
    EXPECT_EQ(scanText(slashes, text).records, (std::vector<TKeyDescr>{{2, 7, colors::clRed, 0, false}}));
    EXPECT_EQ(scanText(slash, text).records, (std::vector<TKeyDescr>{{2, 6, colors::clBlue, 0, false}}));

    TColorRule later;
    pairRule(later, {"(;)", "[;]"});
    // Spans follow the text, not the list: '[' at 0 comes before '(' at 4.
    EXPECT_EQ(spans(scanText(later, "[a] (b) [c]").records), (Spans{{0, 2}, {4, 6}, {8, 10}}));
}

TEST(BeginEndScan, EndKeyMayOverlapTheBeginAndAnEmptyOneNeverCloses) {
    TColorRule overlap, open;
    pairRule(overlap, {"ab;ba"});
    pairRule(open, {"{;;red"});
    // The end search starts inside the begin key, so "ab" at 1..2 closes with "ba" at 2..3.
    EXPECT_EQ(spans(scanText(overlap, "xaba").records), (Spans{{1, 3}}));
    EXPECT_EQ(scanText(open, "{x}").next, 0);
}

TEST(BeginEndScan, UncompiledRuleFindsNothing) {
    TColorRule rule;
    rule.KeyBegEndLst() = {"\";\""};
    EXPECT_EQ(scanText(rule, "\"a\"").next, 0);
}

TEST(LineEndScan, CommentRunsToTheLineEndOrTheTextEnd) {
    TestOwner memo;
    TColorRule rule(&memo);
    lineEndRule(rule, {"//;green"});
    const std::string text = "bind x // hi\r\nseta y\r\necho // last";
    EXPECT_EQ(scanText(rule, text).records,
              (std::vector<TKeyDescr>{{7, 11, colors::clGreen, 0, false}, {27, 33, colors::clGreen, 0, false}}));
    EXPECT_EQ(memo.range.FKeyMax, 33);
}

TEST(LineEndScan, OneSpanPerLineAndOnlyCrLfEndsALine) {
    TColorRule rule;
    lineEndRule(rule, {"#", "//"});
    // Only the first key of a line counts, so "//" at 2 covers the "#" after it. A lone '\r' at 20
    // does not end the second line, which runs to 21, just before the "\r\n".
    EXPECT_EQ(spans(scanText(rule, "a // b # c\r\n# d // e\rf\r\n#").records), (Spans{{2, 9}, {12, 21}, {24, 24}}));
}

TEST(LineEndScan, SemicolonKeyAndScanStartingMidText) {
    TColorRule rule;
    lineEndRule(rule, {";;red"});
    // The scan starts at 3, past the first ';', so only the ';' at 6 is found.
    EXPECT_EQ(spans(scanText(rule, "a;b\r\nc;d", 3).records), (Spans{{6, 7}}));
}

TEST(LineEndScan, KeyStartingWithTheLineBreakGivesNoInvertedSpan) {
    TColorRule rule;
    rule.KeyDrawingType = dtBeginLineEnd;
    rule.SetKeyLineEndLst({"\r;red"});
    // A '\r' that begins a line break would give an end before its begin, so it yields no span.
    // Only the lone '\r' at 4 does, ending at 5.
    EXPECT_EQ(spans(scanText(rule, "a\r\nb\rc\r\n").records), (Spans{{4, 5}}));
}

}  // namespace
