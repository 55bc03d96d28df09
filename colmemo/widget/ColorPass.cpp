// The colour pass: copy the scanned text, collect the keys of the hot spots,
// tabs, caret line, rules and selection, merge them into runs and draw those
// before the plain text.
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <tuple>

#include "ColorMemo.h"
#include "EditQueries.h"
#include "PlainTextPainter.h"
#include "RunPainter.h"
#include "SavedCanvas.h"
#include "Services.h"
#include "pass/HotSpotKeys.h"
#include "pass/TabKeys.h"

bool TColorMemo::canColor() const { return isEnabled() && isVisible() && (colorRules_.Count() > 0 || hotSpot_.Active); }

QRect TColorMemo::caretLineRect() const {
    const int top = edit::posFromChar(*this, edit::lineIndex(*this, GetCaretLine())).y();
    return {0, top, viewport()->width(), edit::lineHeight(*this)};
}

void TColorMemo::RedrawColors(QObject*, bool CaretLineOnly) {
    if (!canColor()) return;
    if (FCanvas) return runPass(CaretLineOnly);
    viewport()->repaint(CaretLineOnly ? caretLineRect() : viewport()->rect());
}

void TColorMemo::paintEvent(QPaintEvent* e) {
    positions_.reset();
    watchText();
    shaped_.check(font(), tabStopDistance());
    painted_.find(*this, positions_, shaped_, e->rect(), QFontMetricsF(font()).maxWidth(),
                  reaches_.of(font(), edit::lineHeight(*this)));
    paintEditControl(e->rect());  // background and selection: its text colour is transparent
    QPainter painter(viewport());
    painter.setFont(font());
    FCanvas = &painter;
    covered_.Clear();
    try {
        const TSavedCanvas saved(painter);  // handlers may change the canvas
        RedrawColors(this, caretLineRect().contains(e->rect()));
    } catch (const std::exception& error) {
        // No modal box inside a paint: it comes right after.
        QTimer::singleShot(0, this, [message = std::string(error.what())] { services().showError(message); });
    }
    FCanvas = nullptr;
    TPlainTextPainter(*this, painter).draw(fontColor_, painted_.lines(), covered_);
    caret_.paint(painter);
    shaped_.endPaint();
}

void TColorMemo::runPass(bool caretLineOnly) {
    colorRules_.CompileRules();
    noteInputs(caretLineOnly, inputs_);
    // A full pass that still holds serves the caret's line as well.
    const bool kept = runsKept_ && (inputs_ == keptInputs_ || keptInputs_.serves(inputs_));
    if (!kept) findRuns(inputs_);
    TRunPainter(positions_, *FCanvas, FTextBuf.data(),
                {color_, fontColor_, hotSpot_.Underlined, edit::lineHeight(*this), &OnDrawKey}, covered_)
        .drawRuns(FKeyList.first(runCount_), painted_.lines());
}

// An OnDraw handler may report other spans at any time.
bool TColorMemo::keepable() const {
    for (int i = 0; i < colorRules_.Count(); ++i)
        if (colorRules_.Items(i).Enabled && colorRules_.Items(i).KeyDrawingType == dtEventDraw) return false;
    return true;
}

void TColorMemo::noteInputs(bool caretLineOnly, TPassInputs& inputs) {
    inputs.caretLineOnly = caretLineOnly;
    inputs.extent = findScanExtent(caretLineOnly);
    TPassSettings& settings = inputs.settings;
    settings.textVersion = textVersion_;
    settings.selStart = edit::selStart(*this);
    settings.selLength = edit::selLength(*this);
    settings.redrawAlways = RedrawAlways;
    settings.wantTabs = WantTabs();
    settings.background = color_;
    settings.fontColor = fontColor_;
    settings.hotSpot = hotSpot_;
    settings.rules.clear();
    for (int i = 0; i < colorRules_.Count(); ++i) settings.rules.push_back(colorRules_.Items(i).scanState());
}

// Counts the changes of the text, of whichever document the memo shows.
void TColorMemo::watchText() {
    if (watched_ == document()) return;
    disconnect(textWatch_);
    watched_ = document();
    textWatch_ = connect(watched_, &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        ++textVersion_;
        shaped_.textChanged(*watched_, position, added);
    });
    ++textVersion_;
    shaped_.watch(*watched_);
}

void TColorMemo::findRuns(const TPassInputs& inputs) {
    runsKept_ = false;  // a handler may throw half way
    const char* fromPos = copyScannedText(inputs.extent, RedrawAlways ? GetCaretLine() : -1);
    produceKeys(fromPos, inputs.extent.Limit, inputs.settings.selStart, inputs.settings.selLength);
    runCount_ = merge_.merge(FKeyList, keyRange_);
    keptInputs_ = inputs;
    runsKept_ = keepable();
}

// The caret's line and the lines this paint draws next to it: those whose
// glyphs reach into its box show there in their own colours.
std::pair<int, int> TColorMemo::caretLines() const {
    int first = GetCaretLine(), last = first;
    for (const TPaintedLine& line : painted_.lines()) {
        first = std::min(first, line.place.block.blockNumber());
        last = std::max(last, line.place.block.blockNumber());
    }
    return {first, last - first + 1};
}

TScanExtent TColorMemo::findScanExtent(bool caretLineOnly) {
    int first = GetFirstVisibleLine(), count = edit::listLineCount(*this) - first;
    if (caretLineOnly) std::tie(first, count) = caretLines();
    // Spans may begin up to KeyMaxHeight - 1 lines above the first line; the
    // scan never starts below it, whatever the rule says.
    const int above = colorRules_.Count() > 0 ? colorRules_.Items(0).KeyMaxHeight - 1 : 0;
    const int start = first > 0 ? std::clamp(first - above, 0, first) : 0;

    const int height = edit::lineHeight(*this), bottom = viewport()->height();
    int last = start;
    for (int line = first; line < first + count; ++line) {
        const int ci = edit::lineIndex(*this, line);
        const int y = positions_.lineTop(ci);
        if (y < 0 || y + height >= bottom) return {start, line, ci};
        last = line;
    }
    const int ci = edit::lineIndex(*this, last);
    return {start, last, ci + edit::lineLength(*this, ci)};
}

// The buffer holds the whole text by index, but only the scanned lines (and
// the caret's line, which the caret-line key may draw) are copied: nothing
// else is read by the scan or drawn.
const char* TColorMemo::copyScannedText(const TScanExtent& extent, int caretLine) {
    const int length = edit::textLength(*this);
    if (length >= int(FTextBuf.size()) - 2) FTextBuf.resize(length + 1024);
    const auto copy = [this](int first, int last) {
        edit::copyLines(*this, first, last, lineScratch_);
        std::memcpy(FTextBuf.data() + edit::lineIndex(*this, first), lineScratch_.data(), lineScratch_.size());
    };
    copy(extent.Start, extent.LastLine);
    if (caretLine >= 0 && (caretLine < extent.Start || caretLine > extent.LastLine)) copy(caretLine, caretLine);
    FTextBuf[length] = 0;
    FTextBuf[extent.Limit] = 0;
    return FTextBuf.data() + edit::lineIndex(*this, extent.Start);
}

int TColorMemo::produceKeys(const char* FromPos, int limit, int selStart, int selLength) {
    for (int i = 0; i < FKeyList.Count(); ++i) FKeyList[i].BegPos = TKeyDescr::NoSpan;
    keyRange_.reset();
    const char* textStart = FTextBuf.data();
    int index = FindHotSpots(hotSpot_, 0, textStart, FromPos, limit, FKeyList, keyRange_);
    if (WantTabs()) index = FindTabs(index, textStart, FromPos, color_, FKeyList, keyRange_);
    if (RedrawAlways)
        index = putKey(FKeyList, index, {selStart - GetCaretCol(), selStart, fontColor_, 0, false}, &keyRange_);
    for (int i = 0; i < colorRules_.Count(); ++i) {
        TColorRule& rule = colorRules_.Items(i);
        if (rule.Enabled) index = rule.ScanKeys(index, textStart, FromPos, limit, FKeyList);
    }
    if (selLength > 0)
        index = putKey(FKeyList, index, {selStart, selStart + selLength - 1, 0, zorder::Selection, false}, &keyRange_);
    return index;
}
