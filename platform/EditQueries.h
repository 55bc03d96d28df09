#pragma once
// The multi-line edit control's queries over a QPlainTextEdit (no wrap, one
// block per line), in the program's index space: the text is Windows-1251
// bytes with lines joined by CR LF, so line n starts at Qt position
// pos(block n) + n. An index on a line's CR or LF stands for that line's end.
#include <QPoint>
#include <QPointF>
#include <QTextBlock>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace edit {

// Index of the first character of line; -1 when there is no such line.
int lineIndex(const QPlainTextEdit& e, int line);
// Length of the line holding charIndex, line break excluded; 0 outside the text.
int lineLength(const QPlainTextEdit& e, int charIndex);
// Line holding charIndex; the last line for an index past the end, the
// selection start's line for a negative one.
int lineFromChar(const QPlainTextEdit& e, int charIndex);
// Top left of the character in viewport pixels; (-1, -1) past the end of the text.
QPoint posFromChar(const QPlainTextEdit& e, int charIndex);
// The same with the fraction of a pixel at which the edit control draws the
// glyph, for text drawn over its own.
QPointF exactPosFromChar(const QPlainTextEdit& e, int charIndex);

// The line (block) holding charIndex and the character's column in it; a
// line break gives the line's end.
QTextBlock blockOfChar(const QPlainTextEdit& e, int charIndex, int* column);

struct CharAtPoint {
    int charIndex;
    int line;
};
// Nearest character to a viewport point and its line.
CharAtPoint charFromPos(const QPlainTextEdit& e, QPoint point);

int firstVisibleLine(const QPlainTextEdit& e);
// Distance in pixels from one line's top to the next.
int lineHeight(const QPlainTextEdit& e);
// Every line of the control, an empty last one included (at least 1).
int lineCount(const QPlainTextEdit& e);
// The memo's line list: a final empty line is not counted, an empty text has 0.
int listLineCount(const QPlainTextEdit& e);
// Text of one line, without its break.
std::string lineText(const QPlainTextEdit& e, int line);

int selStart(const QPlainTextEdit& e);
int selLength(const QPlainTextEdit& e);
void setSelection(QPlainTextEdit& e, int start, int length);

int textLength(const QPlainTextEdit& e);
std::string text(const QPlainTextEdit& e);
// Lines first..last (inclusive) with the breaks between them and after each
// but the document's last line, written over out (its capacity is kept).
void copyLines(const QPlainTextEdit& e, int first, int last, std::string& out);
// Replaces the whole text; CR LF, lone CR and lone LF all break lines.
void setText(QPlainTextEdit& e, const std::string& bytes);
// The same text with every character kept, also those Windows-1251 lacks
// (text() shows them as '?'): what a file's own encoding may hold.
std::u16string unicodeText(const QPlainTextEdit& e);
// Replaces the whole text with one whose lines are joined by CR LF.
void setUnicodeText(QPlainTextEdit& e, std::u16string_view text);

}  // namespace edit
