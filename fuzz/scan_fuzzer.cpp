// Random rules of all four kinds over random text: every record a scan writes
// must lie inside the scanned text, and the keyword matcher must agree with
// the plain one-key-at-a-time search.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "ReferenceKeywordScan.h"
#include "TestOwner.h"
#include "rules/DrawRules.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

// Zero to six lines of up to 40 bytes each, with any byte allowed, NUL included.
TStrings randomLines(FuzzedDataProvider& in) {
    TStrings lines(in.ConsumeIntegralInRange(0, 6));
    for (auto& line : lines) line = in.ConsumeRandomLengthString(40);
    return lines;
}

void addRandomRule(TDrawRules& rules, FuzzedDataProvider& in) {
    TColorRule& rule = rules.Add();
    // The values 0 to 3 cover all four drawing types, and all three lists are filled whatever the
    // type, so the scan must ignore the lists its type does not use.
    rule.KeyDrawingType = static_cast<TKeyDrawingType>(in.ConsumeIntegralInRange(0, 3));
    rule.KeyCase = in.ConsumeBool();
    rule.PartWord = in.ConsumeBool();
    rule.ZOrder = in.ConsumeIntegral<std::uint8_t>();
    rule.Keywords() = randomLines(in);
    rule.KeyBegEndLst() = randomLines(in);
    rule.KeyLineEndLst() = randomLines(in);
}

// An OnDraw handler reporting whatever the input says, sizes and count included.
TDrawEvent randomHandler(FuzzedDataProvider& in) {
    // Captures in by reference, which stays valid because the handler is used only within this
    // test call.
    return [&in](TColorRule&, const char*, std::span<TKeyDescr> a, int& itemsCount) {
        for (auto& e : a) {
            // Starts run from -3 to 500 and ends may be any int, and the count from -2 to 20 can
            // exceed the span, so the scan itself must keep reported records inside the text.
            e.BegPos = in.ConsumeIntegralInRange(-3, 500);
            e.EndPos = in.ConsumeIntegral<int>();
            if (in.ConsumeBool()) e.EndPos = e.BegPos + in.ConsumeIntegralInRange(-2, 40);
            e.ZOrder = in.ConsumeIntegral<std::uint8_t>();
        }
        itemsCount = in.ConsumeIntegralInRange(-2, 20);
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    TestOwner memo;
    // A random size from 0 to 8, empty included.
    memo.drawBuffer.resize(in.ConsumeIntegralInRange(0, 8));
    TDrawRules rules(&memo);
    for (int n = in.ConsumeIntegralInRange(1, 4); n > 0; --n) addRandomRule(rules, in);
    rules.CompileRules();

    const std::string text = in.ConsumeRandomLengthString(600);
    const int from = in.ConsumeIntegralInRange<int>(0, static_cast<int>(text.size()));
    // This gives 0 <= from <= limit <= text size, so the scanned window may be empty.
    const int limit = in.ConsumeIntegralInRange<int>(from, static_cast<int>(text.size()));
    // Exactly the bytes up to the zero at the limit, so any read past it trips ASan.
    auto buffer = std::make_unique<char[]>(limit + 1);
    std::memcpy(buffer.get(), text.data(), limit);
    buffer[limit] = '\0';
    const char* fromPos = buffer.get() + from;
    memo.onDraw = randomHandler(in);

    TKeyDescrList keys;
    int index = in.ConsumeIntegralInRange(0, 3);
    // Up to three slots are taken before scanning, so the scan must append from index and not from
    // 0.
    for (int i = 0; i < index; ++i) keys.slot(i);
    for (int r = 0; r < rules.Count(); ++r) {
        TColorRule& rule = rules.Items(r);
        const int first = index;
        index = rule.ScanKeys(index, buffer.get(), fromPos, limit, keys);
        // index may only grow and must stay within the slots the list holds.
        require(index >= first && index <= keys.Count());
        for (int i = first; i < index; ++i)
            require(keys[i].BegPos >= from && keys[i].BegPos <= keys[i].EndPos && keys[i].EndPos < limit);
        if (rule.KeyDrawingType == dtKeyShow) {
            // strlen stops at the first zero byte, which random text may hold before limit, so the
            // reference sees only the text up to that zero.
            const auto expected = referenceKeywordScan(rule, {fromPos, std::strlen(fromPos)}, from);
            require(expected.size() == static_cast<std::size_t>(index - first));
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const TKeyDescr& a = expected[i];
                const TKeyDescr& b = keys[first + static_cast<int>(i)];
                require(a.BegPos == b.BegPos && a.EndPos == b.EndPos && a.Color == b.Color && a.ZOrder == b.ZOrder &&
                        a.IsKeyword == b.IsKeyword);
            }
        }
    }
    // FKeyMin of -1 means nothing was recorded; otherwise the recorded range must fit inside the
    // window.
    if (memo.range.FKeyMin != -1) require(memo.range.FKeyMin >= from && memo.range.FKeyMax < limit);
    return 0;
}
