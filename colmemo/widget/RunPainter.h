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

    // text: the memo's text by index; pieces stop at its first zero.
    TRunPainter(EditPositions& positions, QPainter& canvas, const char* text, const Settings& settings,
                TCoveredText& drawn);

    // The runs come in text order, none overlapping another.
    void drawRuns(std::span<const TKeyDescr> runs, const std::vector<TPaintedLine>& lines);

private:
    void drawRun(const TKeyDescr& run, const TPaintedLine& line);
    void drawSingleLine(const TKeyDescr& run, const TPaintedLine& line);
    void drawKeyword(const TKeyDescr& run, const TPaintedLine& line);
    // Characters from..to of line, as far as they reach into its painted
    // stretch; line breaks and anything after the text's first zero left out.
    // A marker is a solid block: its glyphs on a background of their own colour.
    void drawPiece(const TPaintedLine& line, int from, int to, std::optional<TColor> block = {},
                   bool underline = false);
    int pieceEnd(int from, int to) const;
    QRect cellsOf(const TPaintedLine& line, int first, int last) const;

    EditPositions& positions_;
    QPainter& canvas_;
    const char* text_;
    Settings settings_;
    TCoveredText& drawn_;
};
