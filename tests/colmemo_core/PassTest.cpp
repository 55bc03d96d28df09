// The Qt-free half of the colour pass: the merge into runs, the tab and
// hot-spot producers, the hot-spot hit test and what is left for the plain text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pass/CoveredText.h"
#include "pass/HotSpotHit.h"
#include "pass/HotSpotKeys.h"
#include "pass/KeyMerge.h"
#include "pass/TabKeys.h"

namespace {

// A flat copy of a record's position, colour and priority that can be compared with ==.
struct Span {
    int beg, end;
    TColor color;
    int z;
    bool operator==(const Span&) const = default;
};

// Prints a Span in gtest failure messages.
std::ostream& operator<<(std::ostream& os, const Span& s) {
    return os << "{" << s.beg << ".." << s.end << " c" << s.color << " z" << s.z << "}";
}

// Slots up to the first empty one.
std::vector<Span> spans(const TKeyDescrList& list) {
    std::vector<Span> out;
    for (int i = 0; i < list.Count() && list[i].BegPos != TKeyDescr::NoSpan; ++i)
        out.push_back({list[i].BegPos, list[i].EndPos, list[i].Color, list[i].ZOrder});
    return out;
}

// Puts the keys into consecutive slots and notes only usable keys in the range, as the merge
// expects. It then adds extraSlots filler records in colour 9, so a test can see whether the slots
// after the runs get closed. The returned run count must match the number of runs read back.
std::vector<Span> mergeOf(const std::vector<TKeyDescr>& keys, int extraSlots = 0) {
    TKeyDescrList list;
    TKeyRange range;
    int index = 0;
    for (const TKeyDescr& k : keys) {
        list.slot(index) = k;
        if (k.BegPos != TKeyDescr::NoSpan && k.EndPos >= k.BegPos) range.note(k.BegPos, k.EndPos);
        ++index;
    }
    for (int i = 0; i < extraSlots; ++i) list.slot(index++) = {0, 0, 9, 0, false};
    const int runs = TKeyMerge().merge(list, range);
    const std::vector<Span> out = spans(list);
    EXPECT_EQ(runs, int(out.size()));
    return out;
}

TEST(KeyMerge, HigherZOrderWinsAndLaterWinsOnEqual) {
    // Key 1 spans 0..9 with priority 1. Keys 2 and 3 have priority 2, with key 3 listed later, and
    // key 4 has priority 0. Key 3 takes cell 4 from key 2, which keeps 3 and 5. Key 1 keeps the
    // rest of 0..9, and key 4 shows only at 10..12.
    const std::vector<Span> runs =
        mergeOf({{0, 9, 1, 1, false}, {3, 5, 2, 2, false}, {4, 4, 3, 2, false}, {8, 12, 4, 0, false}});
    EXPECT_EQ(runs, (std::vector<Span>{
                        {0, 2, 1, 1}, {3, 3, 2, 2}, {4, 4, 3, 2}, {5, 5, 2, 2}, {6, 9, 1, 1}, {10, 12, 4, 0}}));
}

TEST(KeyMerge, BlackPriorityZeroKeysStayApartFromUntouchedText) {
    // Cells no key wrote look like a black, priority-0 key; they must neither
    // swallow that key nor be painted themselves.
    EXPECT_EQ(mergeOf({{2, 4, colors::clBlack, 0, false}, {8, 9, colors::clRed, 0, false}}),
              (std::vector<Span>{{2, 4, colors::clBlack, 0}, {8, 9, colors::clRed, 0}}));
    // Reversing the key order gives the same runs.
    EXPECT_EQ(mergeOf({{8, 9, colors::clRed, 0, false}, {2, 4, colors::clBlack, 0, false}}),
              (std::vector<Span>{{2, 4, colors::clBlack, 0}, {8, 9, colors::clRed, 0}}));
}

TEST(KeyMerge, KeywordMarkSplitsRuns) {
    TKeyDescrList list;
    TKeyRange range;
    // putKey returns the next free index and notes the key in the range.
    int index = putKey(list, 0, {0, 3, colors::clRed, 1, true}, &range);
    putKey(list, index, {4, 5, colors::clRed, 1, false}, &range);
    // The two keys touch and share colour and priority, yet the keyword flag keeps them in
    // separate runs.
    TKeyMerge().merge(list, range);
    ASSERT_EQ(spans(list).size(), 2u);
    EXPECT_TRUE(list[0].IsKeyword);
    EXPECT_FALSE(list[1].IsKeyword);
}

TEST(KeyMerge, UnusableKeysAreSkippedAndTheRunListIsClosed) {
    // Both unusable keys are skipped despite their priority 9, and the four filler slots do not
    // show up as runs after the merge.
    const std::vector<Span> runs = mergeOf({{TKeyDescr::NoSpan, 3, 7, 9, false},
                                            {5, 4, 7, 9, false},  // ends before it begins
                                            {1, 2, 5, 0, false}},
                                           4);
    EXPECT_EQ(runs, (std::vector<Span>{{1, 2, 5, 0}}));
}

TEST(KeyMerge, NoRunWithoutAKeyInRange) {
    TKeyDescrList list;
    list.slot(0) = {3, 2, 1, 0, false};  // unusable, so never noted in the range
    TKeyMerge merge;
    // An empty range gives no runs and no cells, and the list then reads as empty.
    EXPECT_EQ(merge.merge(list, TKeyRange{}), 0);
    EXPECT_TRUE(spans(list).empty());
    EXPECT_EQ(merge.cellCount(), 0);
}

TEST(CoveredText, GapsLeftBetweenUnsortedOverlappingRanges) {
    using Gaps = std::vector<std::pair<int, int>>;
    const auto gaps = [](TCoveredText& covered, int from, int end) {
        Gaps out;
        covered.forEachGap(from, end, [&](int a, int b) { out.emplace_back(a, b); });
        return out;
    };
    TCoveredText covered;
    // Ranges are half-open: 2..4, 3..6 and 6..7 together cover 2 up to 7, and 9..9 covers nothing.
    // A query reports the uncovered parts of its own window in ascending order.
    EXPECT_EQ(gaps(covered, 0, 10), (Gaps{{0, 10}}));
    covered.add(12, 15);
    covered.add(2, 4);
    covered.add(3, 6);  // overlaps the one before
    covered.add(6, 7);  // touches it
    covered.add(9, 9);  // empty
    EXPECT_EQ(gaps(covered, 0, 20), (Gaps{{0, 2}, {7, 12}, {15, 20}}));
    EXPECT_EQ(gaps(covered, 3, 13), (Gaps{{7, 12}}));
    EXPECT_EQ(gaps(covered, 4, 6), Gaps{});
    // Ranges added after a query still count for the next query.
    covered.add(0, 20);  // added after a query
    EXPECT_EQ(gaps(covered, 0, 20), Gaps{});
    covered.Clear();
    EXPECT_EQ(gaps(covered, 5, 8), (Gaps{{5, 8}}));
}

TEST(TabKeys, OneBackgroundKeyPerTabFromTheScanStart) {
    const std::string text = "\ta\tb\t";
    TKeyDescrList list;
    TKeyRange range;
    // The scan starts at 1, so the tab at 0 gets no key. The tabs at 2 and 4 get keys in the given
    // colour with the tab priority, and the call returns the next free slot, 2.
    EXPECT_EQ(FindTabs(0, text.c_str(), text.c_str() + 1, colors::clBlack, list, range), 2);
    EXPECT_EQ(spans(list),
              (std::vector<Span>{{2, 2, colors::clBlack, zorder::Tab}, {4, 4, colors::clBlack, zorder::Tab}}));
    EXPECT_EQ(range.FKeyMin, 2);
    EXPECT_EQ(range.FKeyMax, 4);
}

class HotSpots : public ::testing::Test {
protected:
    // The markers '<' and '>' have a Color and a MarkerColor that differ, so marker records and
    // text records can be told apart.
    HotSpots() {
        hs.BeginChar = '<';
        hs.EndChar = '>';
        hs.Color = 11;
        hs.MarkerColor = 22;
        hs.Active = true;
    }
    // Starts each search with an empty list and range, and returns the first n records, where n is
    // the next free slot.
    std::vector<Span> find(const std::string& text, int* next = nullptr) {
        list = TKeyDescrList();
        range.reset();
        const int n = FindHotSpots(hs, 0, text.c_str(), text.c_str(), int(text.size()), list, range);
        if (next) *next = n;
        std::vector<Span> out;
        for (int i = 0; i < n; ++i) out.push_back({list[i].BegPos, list[i].EndPos, list[i].Color, list[i].ZOrder});
        return out;
    }
    THotSpot hs;
    TKeyDescrList list;
    TKeyRange range;
};

TEST_F(HotSpots, MarkersAndTextBetweenThem) {
    // Each hot spot gives three records: the opening marker in MarkerColor, the text between in
    // Color, and the closing marker in MarkerColor. The empty "<>" at 9..10 still gets a text
    // record, 10..9. The range spans 2 to 10.
    EXPECT_EQ(
        find("x <ab> y <> z"),
        (std::vector<Span>{
            {2, 2, 22, 253}, {3, 4, 11, 252}, {5, 5, 22, 253}, {9, 9, 22, 253}, {10, 9, 11, 252}, {10, 10, 22, 253}}));
    EXPECT_EQ(range.FKeyMin, 2);
    EXPECT_EQ(range.FKeyMax, 10);
}

TEST_F(HotSpots, AnUnclosedMarkerEndsTheSearch) {
    int next = -1;
    // "<a>" gives three records. The '<' at 4 has no '>', so its slot 3 is dropped, the returned
    // slot stays 3 and the range ends at 2.
    EXPECT_EQ(find("<a> <b c", &next).size(), 3u);
    EXPECT_EQ(next, 3);
    EXPECT_EQ(list[3].BegPos, TKeyDescr::NoSpan);  // the dropped marker's slot
    EXPECT_EQ(range.FKeyMax, 2);
}

TEST_F(HotSpots, EqualMarkersCloseEverySecondOne) {
    hs.BeginChar = hs.EndChar = '|';
    // With one marker character the markers pair up in order. "|a|" and "|c|" are hot spots, and b
    // lies between two of them.
    EXPECT_EQ(
        find("|a|b|c|"),
        (std::vector<Span>{
            {0, 0, 22, 253}, {1, 1, 11, 252}, {2, 2, 22, 253}, {4, 4, 22, 253}, {5, 5, 11, 252}, {6, 6, 22, 253}}));
}

TEST_F(HotSpots, SwitchedOff) {
    hs.Active = false;
    // An inactive hot spot, or a zero begin marker, finds nothing.
    EXPECT_TRUE(find("<a>").empty());
    hs.Active = true;
    hs.BeginChar = 0;
    EXPECT_TRUE(find("<a>").empty());
    hs = THotSpot();  // the default markers never occur in ordinary text
    hs.Active = true;
    EXPECT_TRUE(find("<a> [b] {c}").empty());
}

TEST_F(HotSpots, MouseOverAndClickText) {
    struct Case {
        const char* line;
        int column;
        const char* text;
    };  // text nullptr: not over
    const Case cases[] = {
        {"bind <weapon 5> x", 6, "weapon 5"},  // inside
        {"bind <weapon 5> x", 9, "weapon 5"},
        {"bind <weapon 5> x", 5, nullptr},      // on the opening marker
        {"bind <weapon 5> x", 14, "weapon 5"},  // on the closing marker: nothing from the right
        {"bind <weapon 5> x", 16, nullptr},     // right of the hot spot
        {"bind <weapon 5> x", 40, nullptr},     // past the line's end
        {"name> tail", 1, "name"},              // no opening marker: from the line's start
        {"<a> <bc", 5, nullptr},                // never closed on this line
        {"<a> <bc>", 1, "a"},
        {"<a> <bc>", 6, "bc"},
    };
    // The two calls must agree: isOverHotSpot is true exactly when hotSpotClickText gives text.
    // Columns count from 0.
    for (const Case& c : cases) {
        const auto text = hotSpotClickText(hs, c.line, c.column);
        EXPECT_EQ(isOverHotSpot(hs, c.line, c.column), c.text != nullptr) << c.line << " @" << c.column;
        EXPECT_EQ(text.has_value(), c.text != nullptr) << c.line << " @" << c.column;
        if (text && c.text) {
            EXPECT_EQ(*text, c.text) << c.line << " @" << c.column;
        }
    }
}

}  // namespace
