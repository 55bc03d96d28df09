/*
 * Turns a key press into one Windows-1251 character or a control code, and tests which characters
 * a command name may hold.
 */
#include "InputFilter.h"

#include <QKeyEvent>

#include "Cp1251.h"

bool isAllowedInputChar(char c) {
    // Only ASCII ranges are allowed, so Cyrillic letters are refused.
    return c == '+' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool movesFocus(const QKeyEvent& event) {
    const bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    return plain && (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab);
}

std::optional<char> typedChar(const QKeyEvent& event) {
    const QString text = event.text();
    // Only the first UTF-16 unit of the text is converted.
    if (!text.isEmpty()) return cp1251::fromUnicode(text.front().unicode());
    // Keys with no text but a meaning for the input.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnter;
    case Qt::Key_Backspace: return kBackspace;
    default: return std::nullopt;
    }
}
