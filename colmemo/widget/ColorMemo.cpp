#include "ColorMemo.h"

#include <QScrollBar>

#include "EditQueries.h"
#include "HotSpotCursor.h"
#include "QtColor.h"

TColorMemo::TColorMemo(QWidget* AOwner) : QPlainTextEdit(AOwner), colorRules_(this), caret_(*this) {
    installHotSpotCursor();
    setLineWrapMode(NoWrap);
    SetWantTabs(false);
    setCursorWidth(0);                   // the memo draws its own caret, over the colours
    viewport()->setMouseTracking(true);  // the hand follows the mouse without a button down
    SetColor(color_);
    // The edit control draws no text of its own: the memo draws each glyph once.
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::transparent);
    setPalette(p);
    connect(this, &QPlainTextEdit::textChanged, this, &TColorMemo::Change);
    connect(this, &QPlainTextEdit::cursorPositionChanged, &caret_, &TMemoCaret::restart);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(OnVScroll); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(OnHScroll); });
}

// The document may outlive the fields its watch reaches.
TColorMemo::~TColorMemo() { disconnect(textWatch_); }

void TColorMemo::SetColorLimMax(int Value) {
    if (Value == colorLimMax_) return;
    std::vector<TKeyDescr>(Value > 0 ? Value : 0).swap(FDrawArray);
    colorLimMax_ = Value;
}

void TColorMemo::SetColor(TColor Value) {
    color_ = Value;
    // The viewport paints the background; once a style sheet has polished
    // it, it holds a palette of its own that no longer follows the memo's.
    for (QWidget* w : {static_cast<QWidget*>(this), viewport()}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, toQColor(Value));
        w->setPalette(p);
    }
}

void TColorMemo::SetFontColor(TColor Value) {
    fontColor_ = Value;
    viewport()->update();
}

int TColorMemo::GetCaretLine() const { return edit::lineFromChar(*this, edit::selStart(*this)); }

int TColorMemo::GetCaretCol() const {
    const int start = edit::selStart(*this);
    return start - edit::lineIndex(*this, edit::lineFromChar(*this, start));
}

int TColorMemo::GetFirstVisibleLine() const { return edit::firstVisibleLine(*this); }
