#pragma once
// Draws the runs of a colour pass over the edit control's text, each piece at
// the position the edit control reports for its first character, opaque on
// the memo's background.
#include <QFontMetricsF>
#include <QPointF>
#include <string>

#include "Colors.h"
#include "KeyDrawEvent.h"
#include "scan/KeyDescrList.h"

class QPainter;
class QPlainTextEdit;

class TRunPainter {
public:
    struct Settings {
        TColor Background;
        TColor FontColor;
        bool Underlined;  // hot-spot text
        int LineHeight;
        const TKeyDrawEvent* OnDrawKey;
    };

    // Text is the memo's text by index; pieces stop at its first zero.
    TRunPainter(const QPlainTextEdit& Memo, QPainter& Canvas, const char* Text, const Settings& S);

    // Slots from 0 up to the first empty one.
    void DrawRuns(const TKeyDescrList& Runs);

private:
    void DrawRun(const TKeyDescr& Run);
    void DrawSingleLine(const TKeyDescr& Run, QPointF At);
    void DrawMultiLine(const TKeyDescr& Run, QPointF At, int EndY);
    void DrawPiece(QPointF At, int From, int To);
    void TextOut(QPointF At, const std::string& Text);
    std::string Piece(int From, int To) const;

    const QPlainTextEdit& FMemo;
    QPainter& FCanvas;
    const char* FText;
    Settings FSettings;
    QFontMetricsF FMetrics;
};
