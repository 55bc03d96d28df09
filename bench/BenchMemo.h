#pragma once
// Edit controls shown on the offscreen platform as the config editor shows
// them: a colour memo with the editor's rules over a 1000-command base, and a
// bare QPlainTextEdit to compare with.
#include <QPlainTextEdit>
#include <memory>
#include <string>

#include "widget/ColorMemo.h"

// Runs whatever the event queue holds: pending paints among them.
void idle();
// Sized to show screenLines whole lines of text, 900 pixels wide.
void showScreen(QPlainTextEdit& e, const std::string& text, int screenLines);
// White on black, focused.
std::unique_ptr<TColorMemo> colouredMemo(const std::string& text, int screenLines);
// White on black, as the memo looks.
std::unique_ptr<QPlainTextEdit> plainEdit(const std::string& text, int screenLines);
