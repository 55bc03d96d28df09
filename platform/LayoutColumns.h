#pragma once
// A line's columns as its layout counts them. Text an input method is still
// composing sits in the layout, not in the document: it comes before the
// character at its column and moves the rest of the line along.
class QTextLayout;

// Where the character at column starts in the layout.
int layoutStart(const QTextLayout& layout, int column);
// Where the characters before column end in the layout.
int layoutEnd(const QTextLayout& layout, int column);
// A column that, unlike the composition's own, the edit control places
// exactly as layoutStart does: 0, or the line's end when composing at 0.
int exactColumn(const QTextLayout& layout, int lineLength);
