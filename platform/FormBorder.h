#pragma once
// The border style of a form, in the framework's terms. Qt only tells a framed
// top-level window from a frameless one, so the exact style is remembered on
// the widget: a style that was set reads back as it was.
class QWidget;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

TFormBorderStyle borderStyle(const QWidget* form);
// bsNone removes the frame and caption bar; every other style keeps them.
void setBorderStyle(QWidget* form, TFormBorderStyle style);
