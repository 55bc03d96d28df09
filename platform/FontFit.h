#pragma once
// Layouts were made for the Windows faces; a wider face standing in for one
// can be drawn a little tighter so designed lines still fit their box.
#include <QFont>
#include <QStringList>

// The letter spacing in pixels (0 or negative) at which every line, trailing
// blanks aside, fits the width in the given font.
qreal letterSpacingToFit(QFont font, const QStringList& lines, qreal width);
