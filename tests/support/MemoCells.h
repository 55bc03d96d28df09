#pragma once
// Where characters of a memo stand in its viewport, for clicks and pixel checks.
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>

// The cells of count characters from index on one line.
QRect cellsOf(const QPlainTextEdit& memo, int index, int count);
// The middle of the character at index.
QPoint cellCenter(const QPlainTextEdit& memo, int index);
