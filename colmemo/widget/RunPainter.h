#pragma once
// Draws the runs of a colour pass: each piece is the edit control's own
// glyphs of those characters, at the places it laid them out, in the run's
// colour. What it draws is recorded, so the plain text leaves it alone.
#include <QPointF>
#include <QRect>
#include <optional>
#include <string>

#include "Colors.h"
#include "KeyDrawEvent.h"
#include "keys/KeyDescrList.h"

class EditPositions;
class QPainter;
class QPlainTextEdit;
class TCoveredText;

class TRunPainter {
public:
    struct Settings {
        TColor Background;
        TColor FontColor;
        bool Underlined;  // hot-spot text
        int LineHeight;
        const TKeyDrawEvent* OnDrawKey;
        QRect Painted;  // pieces wholly outside it would be clipped away: not drawn
    };

    // Text is the memo's text by index; pieces stop at its first zero.
    TRunPainter(const QPlainTextEdit& Memo, EditPositions& Positions, QPainter& Canvas, const char* Text,
                const Settings& S, TCoveredText& Drawn);

    // Slots from 0 up to the first empty one.
    void drawRuns(const TKeyDescrList& Runs);

private:
    void drawRun(const TKeyDescr& Run, int BegY);
    void drawSingleLine(const TKeyDescr& Run);
    void drawMultiLine(const TKeyDescr& Run, int EndY);
    void drawKeyword(const TKeyDescr& Run);
    // Characters From..To of one line, line breaks and anything after the
    // text's first zero left out. A marker is a solid Block: its glyphs on a
    // background of their own colour.
    void drawPiece(int From, int To, std::optional<TColor> Block = {}, bool Underline = false);
    int pieceEnd(int From, int To) const;

    const QPlainTextEdit& FMemo;
    EditPositions& positions_;
    QPainter& FCanvas;
    const char* FText;
    Settings settings_;
    TCoveredText& drawn_;
};
