#pragma once
// Draws the runs of a colour pass: each piece is the edit control's own
// glyphs of those characters, at the places it laid them out, in the run's
// colour. Only what reaches into the painted lines is drawn, and what is
// drawn is recorded, so the plain text leaves it alone.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Colors.h"
#include "KeyDrawEvent.h"
#include "PaintedLines.h"
#include "keys/KeyDescr.h"

class EditPositions;
class QPainter;
class TCoveredText;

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
    TRunPainter(EditPositions& Positions, QPainter& Canvas, const char* Text, const Settings& S, TCoveredText& Drawn);

    // Runs in text order, none overlapping another.
    void drawRuns(std::span<const TKeyDescr> Runs, const std::vector<TPaintedLine>& Lines);

private:
    void drawRun(const TKeyDescr& Run, const TPaintedLine& Line);
    void drawSingleLine(const TKeyDescr& Run, const TPaintedLine& Line);
    void drawKeyword(const TKeyDescr& Run, const TPaintedLine& Line);
    // Characters From..To of Line, as far as they reach into its painted
    // stretch; line breaks and anything after the text's first zero left out.
    // A marker is a solid Block: its glyphs on a background of their own colour.
    void drawPiece(const TPaintedLine& Line, int From, int To, std::optional<TColor> Block = {},
                   bool Underline = false);
    int pieceEnd(int From, int To) const;
    QRect cellsOf(const TPaintedLine& Line, int First, int Last) const;

    EditPositions& positions_;
    QPainter& FCanvas;
    const char* FText;
    Settings settings_;
    TCoveredText& drawn_;
};
