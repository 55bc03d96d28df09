// The colour pass: copy the scanned text, collect the keys of the hot spots,
// tabs, caret line, rules and selection, merge them into runs and draw those
// before the plain text.
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cstring>

#include "ColorMemo.h"
#include "EditQueries.h"
#include "PlainTextPainter.h"
#include "RunPainter.h"
#include "SavedCanvas.h"
#include "Services.h"
#include "pass/HotSpotKeys.h"
#include "pass/TabKeys.h"

bool TColorMemo::CanColor() const {
    return isEnabled() && isVisible() && (FColorRules.Count() > 0 || FHotSpot.Active);
}

QRect TColorMemo::CaretLineRect() const {
    const int top = edit::posFromChar(*this, edit::lineIndex(*this, GetCaretLine())).y();
    return {0, top, viewport()->width(), edit::lineHeight(*this)};
}

void TColorMemo::RedrawColors(QObject*, bool CaretLineOnly) {
    if (!CanColor()) return;
    if (FCanvas) return RunPass(CaretLineOnly);
    viewport()->repaint(CaretLineOnly ? CaretLineRect() : viewport()->rect());
}

void TColorMemo::paintEvent(QPaintEvent* e) {
    QPlainTextEdit::paintEvent(e);  // background and selection: its text colour is transparent
    QPainter painter(viewport());
    painter.setFont(font());
    FCanvas = &painter;
    FPaintRect = e->rect();
    FPositions.reset();
    FCovered.Clear();
    try {
        const TSavedCanvas saved(painter);  // handlers may change the canvas
        RedrawColors(this, CaretLineRect().contains(e->rect()));
    } catch (const std::exception& error) {
        // No modal box inside a paint: it comes right after.
        QTimer::singleShot(0, this, [message = std::string(error.what())] { services().showError(message); });
    }
    FCanvas = nullptr;
    TPlainTextPainter(*this, FPositions, painter).Draw(FFontColor, FPaintRect, FCovered);
    FCaret.Paint(painter);
}

void TColorMemo::RunPass(bool CaretLineOnly) {
    const int selStart = edit::selStart(*this), selLength = edit::selLength(*this);
    FColorRules.CompileRules();
    const ScanExtent extent = FindScanExtent(CaretLineOnly);
    const char* fromPos = CopyScannedText(extent, RedrawAlways ? GetCaretLine() : -1);
    ProduceKeys(fromPos, extent.Limit, selStart, selLength);
    FMerge.Merge(FKeyList, FKeyRange);
    TRunPainter(*this, FPositions, *FCanvas, FTextBuf.data(),
                {FColor, FFontColor, FHotSpot.Underlined, edit::lineHeight(*this), &OnDrawKey, FPaintRect}, FCovered)
        .DrawRuns(FKeyList);
}

TColorMemo::ScanExtent TColorMemo::FindScanExtent(bool CaretLineOnly) {
    const int first = CaretLineOnly ? GetCaretLine() : GetFirstVisibleLine();
    const int count = CaretLineOnly ? 1 : edit::listLineCount(*this) - first;
    // Spans may begin up to KeyMaxHeight - 1 lines above the first line; the
    // scan never starts below it, whatever the rule says.
    const int above = FColorRules.Count() > 0 ? FColorRules.Items(0).KeyMaxHeight - 1 : 0;
    const int start = first > 0 ? std::clamp(first - above, 0, first) : 0;

    const int height = edit::lineHeight(*this), bottom = viewport()->height();
    int last = start;
    for (int line = first; line < first + count; ++line) {
        const int ci = edit::lineIndex(*this, line);
        const int y = FPositions.lineTop(ci);
        if (y < 0 || y + height >= bottom) return {start, line, ci};
        last = line;
    }
    const int ci = edit::lineIndex(*this, last);
    return {start, last, ci + edit::lineLength(*this, ci)};
}

// The buffer holds the whole text by index, but only the scanned lines (and
// the caret's line, which the caret-line key may draw) are copied: nothing
// else is read by the scan or drawn.
const char* TColorMemo::CopyScannedText(const ScanExtent& Extent, int CaretLine) {
    const int length = edit::textLength(*this);
    if (length >= int(FTextBuf.size()) - 2) FTextBuf.resize(length + 1024);
    const auto copy = [this](int first, int last) {
        edit::copyLines(*this, first, last, FLineScratch);
        std::memcpy(FTextBuf.data() + edit::lineIndex(*this, first), FLineScratch.data(), FLineScratch.size());
    };
    copy(Extent.Start, Extent.LastLine);
    if (CaretLine >= 0 && (CaretLine < Extent.Start || CaretLine > Extent.LastLine)) copy(CaretLine, CaretLine);
    FTextBuf[length] = 0;
    FTextBuf[Extent.Limit] = 0;
    return FTextBuf.data() + edit::lineIndex(*this, Extent.Start);
}

int TColorMemo::ProduceKeys(const char* FromPos, int Limit, int SelStart, int SelLength) {
    for (int i = 0; i < FKeyList.Count(); ++i) FKeyList[i].BegPos = TKeyDescr::NoSpan;
    FKeyRange.Reset();
    const char* textStart = FTextBuf.data();
    int index = FindHotSpots(FHotSpot, 0, textStart, FromPos, Limit, FKeyList, FKeyRange);
    if (WantTabs()) index = FindTabs(index, textStart, FromPos, FColor, FKeyList, FKeyRange);
    if (RedrawAlways)
        index = PutKey(FKeyList, index, {SelStart - GetCaretCol(), SelStart, FFontColor, 0, false}, &FKeyRange);
    for (int i = 0; i < FColorRules.Count(); ++i) {
        TColorRule& rule = FColorRules.Items(i);
        if (rule.Enabled) index = rule.ScanKeys(index, textStart, FromPos, Limit, FKeyList);
    }
    if (SelLength > 0)
        index = PutKey(FKeyList, index, {SelStart, SelStart + SelLength - 1, 0, zorder::Selection, false},
                       &FKeyRange);
    return index;
}
