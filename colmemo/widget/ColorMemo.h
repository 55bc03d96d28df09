#pragma once
// TColorMemo: a multi-line edit whose text is drawn once per paint: a colour
// pass draws the keys its rules, hot spots, tabs and the selection produce,
// the edit control draws the selection, and the rest goes in the font colour.
#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "Colors.h"
#include "EditPositions.h"
#include "KeyDrawEvent.h"
#include "MemoCaret.h"
#include "pass/CoveredText.h"
#include "pass/HotSpot.h"
#include "pass/KeyMerge.h"
#include "rules/DrawRules.h"
#include "keys/KeyDescrList.h"
#include "rules/ScanOwner.h"

class QPainter;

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

    void SetOnDraw(TDrawEvent Handler) { FOnDraw = std::move(Handler); }
    const TDrawEvent& OnDraw() const override { return FOnDraw; }

    TDrawRules& ColorRules() { return FColorRules; }
    void SetColorRules(const TDrawRules& Value) { FColorRules.Assign(Value); }
    int ColorLimMax() const { return FColorLimMax; }
    void SetColorLimMax(int Value);
    // Every text change runs a full pass, and every pass redraws the caret's
    // line up to the caret in the font colour.
    bool RedrawAlways = false;
    THotSpot& HotSpot() { return FHotSpot; }
    void SetHotSpot(const THotSpot& Value) { FHotSpot.Assign(Value); }

    TColor Color() const { return FColor; }  // background
    void SetColor(TColor Value);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor Value);
    bool WantTabs() const { return !tabChangesFocus(); }
    void SetWantTabs(bool Value) { setTabChangesFocus(!Value); }
    // crDefault, or crHotSpot while the mouse is over a hot spot.
    int Cursor() const { return FCursor; }

    int GetCaretLine() const;
    int GetCaretCol() const;
    int GetFirstVisibleLine() const;

    // The colour pass. Inside a paint it draws; from any other trigger it
    // repaints what it would draw (the caret's line or the visible lines) at
    // once, and that paint runs the pass.
    virtual void RedrawColors(QObject* Sender, bool CaretLineOnly);
    bool IsPainting() const { return FCanvas != nullptr; }

    TKeyRange& KeyRange() override { return FKeyRange; }
    std::span<TKeyDescr> DrawArray() override { return FDrawArray; }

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
    struct ScanExtent {
        int Start;     // first scanned line
        int LastLine;  // last line whose text the pass reads
        int Limit;     // index of the zero that ends the scanned text
    };

    void Change();
    void Scrolled(const TNotifyEvent& Handler);
    void SetCursorId(int Id);
    void HotSpotClick(QPoint At);
    std::string LineUnderMouse(QPoint At, int* Column) const;

    bool CanColor() const;
    QRect CaretLineRect() const;
    void RunPass(bool CaretLineOnly);
    ScanExtent FindScanExtent(bool CaretLineOnly);
    const char* CopyScannedText(const ScanExtent& Extent, int CaretLine);
    int ProduceKeys(const char* FromPos, int Limit, int SelStart, int SelLength);

    TDrawRules FColorRules;
    THotSpot FHotSpot;
    TDrawEvent FOnDraw;
    int FColorLimMax = 0;
    std::vector<TKeyDescr> FDrawArray;
    TColor FColor = colors::clWindow;
    TColor FFontColor = colors::clWindowText;
    int FCursor = 0;
    bool FClicked = false;

    QPainter* FCanvas = nullptr;  // bound while a paint runs the pass
    QRect FPaintRect;             // what that paint covers
    EditPositions FPositions{*this};
    TCoveredText FCovered;  // what this paint drew other than in the font colour
    TKeyDescrList FKeyList{100};
    TKeyRange FKeyRange;
    TKeyMerge FMerge;
    std::vector<char> FTextBuf = std::vector<char>(2048);  // the text, by index
    std::string FLineScratch;
    int FLastLineCount = 0;
    int FLastTextLen = 0;
    TMemoCaret FCaret;
};
