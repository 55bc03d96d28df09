// What starts a colour pass: text changes, keys, clicks and scrolls. Each runs
// the control's own step guarded, so a failing handler shows the error box
// and the edit control still gets its event.
#include <QKeyEvent>
#include <QMouseEvent>

#include "ColorMemo.h"
#include "EditQueries.h"
#include "Guard.h"
#include "ScreenCursor.h"
#include "pass/HotSpotHit.h"

namespace {

constexpr Qt::KeyboardModifiers kShiftState =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Page Up, Page Down, End, Home and the four arrows (virtual keys 33 to 40).
bool isNavigationKey(int key) {
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    default: return false;
    }
}

}  // namespace

void TColorMemo::Change() {
    guarded([this] {
        if (OnChange) OnChange(this);
        if (RedrawAlways) return RedrawColors(this, false);
        // Typing one character keeps the line count and adds one to the end
        // index of the last line: only the caret's line can have changed.
        const int n = edit::listLineCount(*this);
        const int last = n > 0 ? edit::lineIndex(*this, n - 1) : 0;
        const int length = n > 0 ? last + edit::lineLength(*this, last) : 0;
        RedrawColors(this, n == FLastLineCount && length == FLastTextLen + 1);
        FLastLineCount = n;
        FLastTextLen = length;
    });
}

void TColorMemo::scrolled(const TNotifyEvent& handler) {
    guarded([&] {
        if (handler) handler(this);
        RedrawColors(this, false);
    });
}

void TColorMemo::keyPressEvent(QKeyEvent* e) {
    guarded([&] {
        if (edit::selLength(*this) > 0 && !(e->modifiers() & kShiftState) && isNavigationKey(e->key())) {
            // The edit control then moves the caret from the selection's end.
            edit::setSelection(*this, edit::selStart(*this) + edit::selLength(*this), 0);
            RedrawColors(this, false);
        }
        if (OnKeyDown) OnKeyDown(this, e);
    });
    QPlainTextEdit::keyPressEvent(e);
}

void TColorMemo::keyReleaseEvent(QKeyEvent* e) {
    QPlainTextEdit::keyReleaseEvent(e);
    guarded([&] {
        // The Shift key itself may still be in the event's state.
        if (e->key() == Qt::Key_Shift && !(e->modifiers() & (kShiftState & ~Qt::ShiftModifier)))
            RedrawColors(this, false);
        if (OnKeyUp) OnKeyUp(this, e);
    });
}

void TColorMemo::mousePressEvent(QMouseEvent* e) {
    QPlainTextEdit::mousePressEvent(e);
    guarded([&] {
        clicked_ = e->button() == Qt::LeftButton;
        if (e->button() == Qt::LeftButton && e->buttons() == Qt::LeftButton && !(e->modifiers() & kShiftState))
            RedrawColors(this, false);
        if (OnMouseDown) OnMouseDown(this, e);
    });
}

void TColorMemo::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click starts no pass.
    QPlainTextEdit::mouseDoubleClickEvent(e);
    guarded([&] {
        if (OnMouseDown) OnMouseDown(this, e);
    });
}

void TColorMemo::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    guarded([&] {
        if (e->button() == Qt::LeftButton && std::exchange(clicked_, false) &&
            viewport()->rect().contains(e->position().toPoint()) && OnClick)
            OnClick(this);
        if (e->button() == Qt::LeftButton) RedrawColors(this, false);
        if (OnMouseUp) OnMouseUp(this, e);
        if (cursor_ == crHotSpot) hotSpotClick(e->position().toPoint());
    });
}

void TColorMemo::mouseMoveEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseMoveEvent(e);
    guarded([&] {
        if (hotSpot_.Active) {
            int column = 0;
            const std::string line = lineUnderMouse(e->position().toPoint(), &column);
            SetCursor(isOverHotSpot(hotSpot_, line, column) ? crHotSpot : screen::crDefault);
        }
        if (OnMouseMove) OnMouseMove(this, e);
    });
}

void TColorMemo::focusInEvent(QFocusEvent* e) {
    QPlainTextEdit::focusInEvent(e);
    caret_.start();
}

void TColorMemo::focusOutEvent(QFocusEvent* e) {
    QPlainTextEdit::focusOutEvent(e);
    caret_.stop();
}

std::string TColorMemo::lineUnderMouse(QPoint at, int* column) const {
    const edit::CharAtPoint hit = edit::charFromPos(*this, at);
    *column = hit.charIndex - edit::lineIndex(*this, hit.line);
    return edit::lineText(*this, hit.line);
}

void TColorMemo::SetCursor(int Value) {
    if (cursor_ == Value) return;
    cursor_ = Value;
    // Off a hot spot the edit control's own cursor comes back.
    viewport()->setCursor(Value == crHotSpot ? screen::cursorOf(crHotSpot) : QCursor(Qt::IBeamCursor));
}

void TColorMemo::hotSpotClick(QPoint at) {
    int column = 0;
    const std::string line = lineUnderMouse(at, &column);
    if (const auto text = hotSpotClickText(hotSpot_, line, column); text && OnHotSpotClick) OnHotSpotClick(this, *text);
}
