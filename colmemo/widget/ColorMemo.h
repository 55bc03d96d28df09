#pragma once
// TColorMemo: a multi-line edit whose text is drawn once per paint: a colour
// pass draws the keys its rules, hot spots, tabs and the selection produce,
// the edit control draws the selection, and the rest goes in the font colour.
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Colors.h"
#include "EditPositions.h"
#include "GlyphReach.h"
#include "KeyDrawEvent.h"
#include "MemoCaret.h"
#include "PaintedLines.h"
#include "PassInputs.h"
#include "ShapedLines.h"
#include "keys/KeyDescrList.h"
#include "pass/CoveredText.h"
#include "pass/HotSpot.h"
#include "pass/KeyMerge.h"
#include "rules/DrawRules.h"
#include "rules/ScanOwner.h"

class QPainter;
class QTextDocument;

// Screen cursor number of the pointing hand over hot spots.
constexpr int crHotSpot = 1;

class TColorMemo : public QPlainTextEdit, public TScanOwner {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TColorMemo* Sender)>;
    using THotSpotClickEvent = std::function<void(TColorMemo* Sender, const std::string& SRC)>;
    using TKeyEvent = std::function<void(TColorMemo* Sender, QKeyEvent* Event)>;
    using TMouseEvent = std::function<void(TColorMemo* Sender, QMouseEvent* Event)>;

    explicit TColorMemo(QWidget* AOwner = nullptr);
    ~TColorMemo() override;

    TNotifyEvent OnVScroll, OnHScroll;
    THotSpotClickEvent OnHotSpotClick;
    TKeyDrawEvent OnDrawKey;
    // The memo's own events, raised around the control's steps.
    TNotifyEvent OnChange, OnClick;
    TKeyEvent OnKeyDown, OnKeyUp;
    TMouseEvent OnMouseDown, OnMouseUp, OnMouseMove;

    void SetOnDraw(TDrawEvent Value) { onDraw_ = std::move(Value); }
    const TDrawEvent& OnDraw() const override { return onDraw_; }

    TDrawRules& ColorRules() { return colorRules_; }
    void SetColorRules(const TDrawRules& Value) { colorRules_.Assign(Value); }
    int ColorLimMax() const { return colorLimMax_; }
    void SetColorLimMax(int Value);
    // Every text change runs a full pass, and every pass redraws the caret's
    // line up to the caret in the font colour.
    bool RedrawAlways = false;
    THotSpot& HotSpot() { return hotSpot_; }
    void SetHotSpot(const THotSpot& Value) { hotSpot_.Assign(Value); }

    TColor Color() const { return color_; }  // background
    void SetColor(TColor Value);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor Value);
    bool WantTabs() const { return !tabChangesFocus(); }
    void SetWantTabs(bool Value) { setTabChangesFocus(!Value); }
    // crDefault, or crHotSpot while the mouse is over a hot spot.
    int Cursor() const { return cursor_; }
    TMemoCaret& caret() { return caret_; }

    int GetCaretLine() const;
    int GetCaretCol() const;
    int GetFirstVisibleLine() const;

    // The colour pass. Inside a paint it draws; from any other trigger it
    // repaints what it would draw (the caret's line or the visible lines) at
    // once, and that paint runs the pass.
    virtual void RedrawColors(QObject* Sender, bool CaretLineOnly);
    bool isPainting() const { return FCanvas != nullptr; }

    TKeyRange& keyRange() override { return keyRange_; }
    std::span<TKeyDescr> drawArray() override { return FDrawArray; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void Change();
    void scrolled(const TNotifyEvent& handler);
    void SetCursor(int Value);
    void hotSpotClick(QPoint at);
    std::string lineUnderMouse(QPoint at, int* column) const;

    bool canColor() const;
    QRect caretLineRect() const;
    void paintEditControl(QRect painted);
    void runPass(bool caretLineOnly);
    bool keepable() const;
    void noteInputs(bool caretLineOnly, TPassInputs& inputs);
    void watchText();
    void findRuns(const TPassInputs& inputs);
    std::pair<int, int> caretLines() const;
    TScanExtent findScanExtent(bool caretLineOnly);
    const char* copyScannedText(const TScanExtent& extent, int caretLine);
    int produceKeys(const char* FromPos, int limit, int selStart, int selLength);

    TDrawRules colorRules_;
    THotSpot hotSpot_;
    TDrawEvent onDraw_;
    int colorLimMax_ = 0;
    std::vector<TKeyDescr> FDrawArray;
    TColor color_ = colors::clWindow;
    TColor fontColor_ = colors::clWindowText;
    int cursor_ = 0;
    bool clicked_ = false;

    QPainter* FCanvas = nullptr;  // bound while a paint runs the pass
    EditPositions positions_{*this};
    TPaintedLines painted_;  // what that paint covers
    TShapedLines shaped_;
    TGlyphReaches reaches_;
    TCoveredText covered_;  // what this paint drew other than in the font colour
    TKeyDescrList FKeyList{100};
    TKeyRange keyRange_;
    TKeyMerge merge_;
    // The runs of the last pass stay in FKeyList while what it was made from
    // stays the same: a paint that changes nothing only draws them.
    int runCount_ = 0;
    bool runsKept_ = false;
    TPassInputs keptInputs_, inputs_;
    QPointer<QTextDocument> watched_;  // a new one may come at a freed one's address
    QMetaObject::Connection textWatch_;
    std::uint64_t textVersion_ = 0;
    std::vector<char> FTextBuf = std::vector<char>(2048);  // the text, by index
    std::string lineScratch_;
    int FLastLineCount = 0;
    int FLastTextLen = 0;
    TMemoCaret caret_;
};
