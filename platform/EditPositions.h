#pragma once
// Character positions for the many queries of one paint. The first line asked
// for is placed by the edit control itself; lines below it follow from the
// heights its layout gives them, and every line's layout places its
// characters. Gives what edit::posFromChar and edit::exactPosFromChar give.
// Valid while the text, scroll position and font stay as they were at reset().
#include <QPoint>
#include <QPointF>
#include <QTextBlock>
#include <vector>

class QPlainTextEdit;

class EditPositions {
public:
    explicit EditPositions(const QPlainTextEdit& e) : e_(e) {}

    // A character's line, its column there, and where the line's layout sits.
    struct Place {
        QTextBlock block;
        int column;
        QPointF origin;  // viewport point of the layout's (0, 0)
    };

    void reset() { lines_.clear(); }
    Place place(int charIndex);
    QPoint posFromChar(int charIndex);
    // posFromChar(charIndex).y() without placing the character in its line.
    int lineTop(int charIndex);
    QPointF exactPosFromChar(int charIndex);

private:
    struct Line {
        QTextBlock block;
        int number;  // the block's, kept: asking the block walks the document
        int start;   // index of its first character
        int last;    // index of its last character, line break included
        QPointF origin;
    };
    const Line& line(int charIndex);
    QTextBlock blockOf(int charIndex) const;
    QPointF originBelow(const Line& above, const QTextBlock& b) const;

    const QPlainTextEdit& e_;
    std::vector<Line> lines_;
};
