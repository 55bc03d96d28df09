/*
 * Maps the framework's character indexes, which count CR LF between lines, onto a QPlainTextEdit's
 * document, where blocks are one position apart. Line n therefore starts at index block position +
 * n, and an index finds its line by a binary search over those starts. Text goes out through
 * `cp1251::fromUnicode` with CR LF between lines, and comes in with line breaks turned into the
 * single separators that Qt uses.
 */
#include "EditQueries.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "Cp1251.h"
#include "LayoutColumns.h"
#include "QtText.h"

namespace edit {
namespace {

int blockCount(const QPlainTextEdit& e) { return e.document()->blockCount(); }

QTextBlock block(const QPlainTextEdit& e, int line) { return e.document()->findBlockByNumber(line); }

// Qt counts one separator between blocks where the index space counts CR LF.
int indexOfPosition(const QPlainTextEdit& e, int pos) { return pos + e.document()->findBlock(pos).blockNumber(); }

int lineOfIndex(const QPlainTextEdit& e, int index) {
    int lo = 0, hi = blockCount(e) - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (lineIndex(e, mid) <= index)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Qt position of an index; CR and LF map to the end of their line.
int positionOfIndex(const QPlainTextEdit& e, int index) {
    const int line = lineOfIndex(e, std::max(index, 0));
    const QTextBlock b = block(e, line);
    // The column is clamped to the line's length, so in "ab" both the CR (2) and the LF (3) map to
    // position 2; a negative index counts as 0.
    const int column = std::min(std::max(index, 0) - (b.position() + line), b.length() - 1);
    return b.position() + column;
}

void appendUnits(const QString& s, std::string& out) {
    // Each UTF-16 unit becomes one byte, and a unit that Windows-1251 lacks becomes '?'.
    const char16_t* units = reinterpret_cast<const char16_t*>(s.utf16());
    for (qsizetype i = 0; i < s.size(); ++i) out.push_back(cp1251::fromUnicode(units[i]));
}

}  // namespace

int lineIndex(const QPlainTextEdit& e, int line) {
    // -1 for a line that does not exist.
    if (line < 0 || line >= blockCount(e)) return -1;
    return block(e, line).position() + line;
}

int lineLength(const QPlainTextEdit& e, int charIndex) {
    // An index equal to `textLength` is still valid: it is the end of the last line.
    if (charIndex < 0 || charIndex > textLength(e)) return 0;
    return block(e, lineOfIndex(e, charIndex)).length() - 1;
}

int lineFromChar(const QPlainTextEdit& e, int charIndex) {
    // A negative index means the line that holds the edit's cursor.
    if (charIndex < 0) return e.textCursor().block().blockNumber();
    return lineOfIndex(e, charIndex);
}

QPoint posFromChar(const QPlainTextEdit& e, int charIndex) {
    if (charIndex < 0 || charIndex > textLength(e)) return {-1, -1};
    // A separate cursor on the document, so the edit's own cursor and selection do not move.
    QTextCursor c(e.document());
    c.setPosition(positionOfIndex(e, charIndex));
    return e.cursorRect(c).topLeft();
}

QTextBlock blockOfChar(const QPlainTextEdit& e, int charIndex, int* column) {
    const int position = positionOfIndex(e, charIndex);
    const QTextBlock b = e.document()->findBlock(position);
    *column = position - b.position();
    return b;
}

QPointF exactPosFromChar(const QPlainTextEdit& e, int charIndex) {
    const QPoint p = posFromChar(e, charIndex);
    // The (-1, -1) from an index out of range is passed on unchanged.
    if (p.x() < 0 && p.y() < 0) return p;
    // The control rounds the layout's x to whole pixels; put the fraction back.
    int column = 0;
    const QTextBlock b = blockOfChar(e, charIndex, &column);
    const int at = layoutStart(*b.layout(), column);
    const QTextLine line = b.layout()->lineForTextPosition(at);
    if (!line.isValid()) return p;
    const qreal x = line.cursorToX(at);
    // If the layout gives x 12.4 and the control reports 52, its rounded 12 is taken off and the
    // exact 12.4 put back, giving 52.4.
    return {p.x() - qRound(x) + x, qreal(p.y())};
}

CharAtPoint charFromPos(const QPlainTextEdit& e, QPoint point) {
    const QTextCursor c = e.cursorForPosition(point);
    // The index is the Qt position plus one extra for each line break before it.
    return {c.position() + c.blockNumber(), c.blockNumber()};
}

// Assumes no line wrapping, as the comment inside says.
int firstVisibleLine(const QPlainTextEdit& e) {
    // Without wrap the vertical scroll value counts whole blocks.
    return e.verticalScrollBar()->value();
}

int lineHeight(const QPlainTextEdit& e) {
    // The layout's line, not the font's height: the two differ by leading.
    // (A block's bounding rect will not do: the last one holds the margin.)
    const QTextBlock first = e.document()->firstBlock();
    // Asked only so that the block gets laid out: `lineAt(0)` has no valid line before that.
    e.document()->documentLayout()->blockBoundingRect(first);  // lays the block out
    return qRound(first.layout()->lineAt(0).height());
}

int lineCount(const QPlainTextEdit& e) { return blockCount(e); }

int listLineCount(const QPlainTextEdit& e) {
    const int n = blockCount(e);
    // A final empty line, which text ending in a line break leaves, is not counted: "a\r\nb\r\n"
    // has three blocks but two list lines.
    return block(e, n - 1).length() == 1 ? n - 1 : n;
}

std::string lineText(const QPlainTextEdit& e, int line) {
    std::string out;
    if (line >= 0 && line < blockCount(e)) appendUnits(block(e, line).text(), out);
    return out;
}

int selStart(const QPlainTextEdit& e) { return indexOfPosition(e, e.textCursor().selectionStart()); }

int selLength(const QPlainTextEdit& e) {
    const QTextCursor c = e.textCursor();
    return indexOfPosition(e, c.selectionEnd()) - indexOfPosition(e, c.selectionStart());
}

void setSelection(QPlainTextEdit& e, int start, int length) {
    QTextCursor c = e.textCursor();
    c.setPosition(positionOfIndex(e, start));
    c.setPosition(positionOfIndex(e, start + std::max(length, 0)), QTextCursor::KeepAnchor);
    e.setTextCursor(c);
}

int textLength(const QPlainTextEdit& e) {
    const QTextDocument* d = e.document();
    // characterCount holds one separator per block, including the final one; dropping that final
    // one and adding one LF per break gives, for "ab" and "cd", 6 - 1 + 1 = 6.
    return d->characterCount() - 1 + d->blockCount() - 1;
}

std::string text(const QPlainTextEdit& e) {
    std::string out;
    copyLines(e, 0, blockCount(e) - 1, out);
    return out;
}

// `out` is cleared first; `first` is raised to 0 and `last` is cut to the last line. CR LF follows
// each line except the document's last, so a range that stops before the end also ends in CR LF.
void copyLines(const QPlainTextEdit& e, int first, int last, std::string& out) {
    out.clear();
    const int lastBlock = blockCount(e) - 1;
    last = std::min(last, lastBlock);
    QTextBlock b = block(e, std::max(first, 0));
    for (int line = std::max(first, 0); line <= last && b.isValid(); ++line, b = b.next()) {
        appendUnits(b.text(), out);
        if (line < lastBlock) out += "\r\n";
    }
}

void setText(QPlainTextEdit& e, const std::string& bytes) {
    std::string lines;
    lines.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // CR LF and a lone CR both become one LF, and a lone LF stays, so "a\rb\r\nc" gives
        // "a\nb\nc".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        lines.push_back(bytes[i] == '\r' ? '\n' : bytes[i]);
    }
    e.setPlainText(toQString(lines));
}

std::u16string unicodeText(const QPlainTextEdit& e) {
    std::u16string out;
    out.reserve(std::size_t(textLength(e)));
    for (QTextBlock b = e.document()->firstBlock(); b.isValid(); b = b.next()) {
        // CR LF goes between blocks only, matching the index space of `textLength`.
        if (b != e.document()->firstBlock()) out += u"\r\n";
        const QString line = b.text();
        out.append(reinterpret_cast<const char16_t*>(line.utf16()), std::size_t(line.size()));
    }
    return out;
}

void setUnicodeText(QPlainTextEdit& e, std::u16string_view text) {
    QString lines = QString::fromUtf16(text.data(), qsizetype(text.size()));
    // Only CR LF pairs are replaced; unlike `setText`, a lone CR is passed to Qt as it is.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    e.setPlainText(lines);
}

}  // namespace edit
