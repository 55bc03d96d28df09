/*
 * Checks rules of type dtEventDraw, which find nothing themselves and ask the owning memo's onDraw
 * handler for the elements to colour. The fixture's memo provides both the element array
 * (drawBuffer) and the handler. report installs a handler that copies fixed elements into the
 * array and reports a count. The tests cover what the handler receives, how reported elements
 * become records at whole-text positions, which elements are dropped, and when the handler is
 * never called.
 */
#include <gtest/gtest.h>

#include "ScanFixture.h"

namespace {

struct EventScan : testing::Test {
    TestOwner memo;
    TColorRule rule{&memo};
    int calls = 0;

    void SetUp() override { rule.KeyDrawingType = dtEventDraw; }
    // A handler that reports the given elements.
    void report(std::vector<TKeyDescr> elements, int itemsCount) {
        // Copies no more elements than the array holds and reports itemsCount unchanged, so a test
        // can report more or fewer elements than were written.
        memo.onDraw = [this, elements, itemsCount](TColorRule& sender, const char*, std::span<TKeyDescr> a, int& n) {
            ++calls;
            EXPECT_EQ(&sender, &rule);
            for (std::size_t i = 0; i < elements.size() && i < a.size(); ++i) a[i] = elements[i];
            n = itemsCount;
        };
    }
};

TEST_F(EventScan, HandlerSeesACleanedArrayAndTheScanStart) {
    memo.drawBuffer.assign(3, TKeyDescr{5, 6, 7, 8, true});
    const char* seenFrom = nullptr;
    memo.onDraw = [&](TColorRule&, const char* fromPos, std::span<TKeyDescr> a, int& n) {
        seenFrom = fromPos;
        EXPECT_EQ(n, 0);
        ASSERT_EQ(a.size(), 3u);
        for (const auto& e : a) EXPECT_EQ(e, (TKeyDescr{0, 0, 0, 0, false}));
    };
    const char text[] = "abc\r\ndef";
    TKeyDescrList list;
    // ScanKeys returns the next free slot. Here that is the Index it was given, since the handler
    // reported nothing.
    EXPECT_EQ(rule.ScanKeys(1, text, text + 5, 8, list), 1);
    EXPECT_EQ(seenFrom, text + 5);
}

TEST_F(EventScan, ElementsBecomeRecordsShiftedToTheWholeText) {
    rule.ZOrder = 3;
    memo.drawBuffer.resize(4);
    // Element positions count from the scan start at 4, so 0..1 becomes 4..5. A zero ZOrder takes
    // the rule's 3 while 200 is kept, and no record is marked as a keyword.
    report({{0, 1, colors::clBlue, 0, true}, {2, 2, colors::clLime, 200, false}}, 2);
    const ScanResult r = scanText(rule, "ab\r\ncdef", 4);
    EXPECT_EQ(r.records,
              (std::vector<TKeyDescr>{{4, 5, colors::clBlue, 3, false}, {6, 6, colors::clLime, 200, false}}));
    EXPECT_EQ(memo.range.FKeyMin, 4);
    EXPECT_EQ(memo.range.FKeyMax, 6);
}

TEST_F(EventScan, ElementsOutsideTheScannedTextAreSkipped) {
    memo.drawBuffer.resize(6);
    report({{-1, 2, 1, 0, false},  // negative begin
            {3, 2, 1, 0, false},   // ends before it begins
            {2, 4, 1, 0, false},   // ends at the limit
            {0, 0x7FFFFFF0, 1, 0, false},
            {1, 3, 9, 0, false}},  // the last character: taken
           5);
    // Positions count from 2, so the scanned text "abcd" has four characters. An element must
    // begin at 0 or later, end no earlier than it begins and end before 4. Only 1..3 passes, and
    // it becomes 3..5.
    const ScanResult r = scanText(rule, "xxabcd", 2);
    EXPECT_EQ(spans(r.records), (std::vector<std::pair<int, int>>{{3, 5}}));
}

TEST_F(EventScan, NoMoreThanColorLimMaxElementsAreLookedAt) {
    memo.drawBuffer.resize(2);
    // The reported count is clamped to the array size of 2, and a negative count gives no records.
    report({{0, 0, 1, 0, false}, {1, 1, 1, 0, false}}, 50);
    EXPECT_EQ(scanText(rule, "abcd").next, 2);
    report({{0, 0, 1, 0, false}}, -3);
    EXPECT_EQ(scanText(rule, "abcd").next, 0);
}

TEST_F(EventScan, NothingWithoutArrayHandlerOrMemo) {
    report({{0, 0, 1, 0, false}}, 1);
    EXPECT_EQ(scanText(rule, "abcd").next, 0) << "ColorLimMax 0";
    EXPECT_EQ(calls, 0);

    memo.drawBuffer.assign(2, TKeyDescr{5, 6, 7, 8, true});
    memo.onDraw = nullptr;
    EXPECT_EQ(scanText(rule, "abcd").next, 0);
    EXPECT_EQ(memo.drawBuffer[1], (TKeyDescr{0, 0, 0, 0, false})) << "the array is cleared before the handler test";

    TColorRule orphan;
    orphan.KeyDrawingType = dtEventDraw;
    EXPECT_EQ(scanText(orphan, "abcd").next, 0);
}

}  // namespace
