#pragma once
// Layouts were made for the Windows faces; a wider face standing in for one
// is drawn narrower, and only then smaller, so designed lines still fit their
// box. Letter spacing is never tightened: glyphs stand at whole pixels, so
// any tightening closes the gap between some letters ("rn" reads as "m").
#include <QFont>
#include <QStringList>

// The font, narrowed or made smaller no more than needed, in which every
// line, trailing blanks aside, fits the width; the tightest tried when none
// does.
QFont fontToFit(QFont font, const QStringList& lines, qreal width);
