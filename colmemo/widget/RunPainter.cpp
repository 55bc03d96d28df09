#include "RunPainter.h"

#include <QPainter>
#include <QPlainTextEdit>

#include "EditQueries.h"
#include "QtColor.h"
#include "QtText.h"
#include "pass/TabKeys.h"

TRunPainter::TRunPainter(const QPlainTextEdit& Memo, QPainter& Canvas, const char* Text, const Settings& S)
    : FMemo(Memo), FCanvas(Canvas), FText(Text), FSettings(S), FMetrics(Canvas.font()) {}

void TRunPainter::DrawRuns(const TKeyDescrList& Runs) {
    for (int i = 0; i < Runs.Count() && Runs[i].BegPos != TKeyDescr::NoSpan; ++i) DrawRun(Runs[i]);
}

void TRunPainter::DrawRun(const TKeyDescr& Run) {
    // The selection and tabs stay with the edit control.
    if (Run.EndPos == TKeyDescr::NoSpan || Run.ZOrder >= zorder::Selection) return;
    const QPointF at = edit::exactPosFromChar(FMemo, Run.BegPos);
    const int endY = edit::posFromChar(FMemo, Run.EndPos).y();
    FCanvas.setPen(toQColor(Run.Color));
    if (endY > at.y()) DrawMultiLine(Run, at, endY);
    else DrawSingleLine(Run, at);
}

void TRunPainter::DrawSingleLine(const TKeyDescr& Run, QPointF At) {
    if (Run.IsKeyword && *FSettings.OnDrawKey) {
        const std::string key = Piece(Run.BegPos, Run.EndPos);
        const QRect rect(qRound(At.x()), qRound(At.y()), qRound(FMetrics.horizontalAdvance(toQString(key))),
                         FSettings.LineHeight);
        FCanvas.save();
        (*FSettings.OnDrawKey)(FCanvas, key, rect, FSettings.FontColor);
        FCanvas.restore();
        return;
    }
    if (Run.ZOrder == zorder::HotSpotMarker) {
        // A solid block: the glyph on a background of its own colour.
        const TColor background = FSettings.Background;
        FSettings.Background = Run.Color;
        DrawPiece(At, Run.BegPos, Run.EndPos);
        FSettings.Background = background;
        return;
    }
    const bool underline = Run.ZOrder == zorder::HotSpotText && FSettings.Underlined;
    const QFont plain = FCanvas.font();
    if (underline) {
        QFont f = plain;
        f.setUnderline(true);
        FCanvas.setFont(f);
    }
    DrawPiece(At, Run.BegPos, Run.EndPos);
    FCanvas.setFont(plain);
}

void TRunPainter::DrawMultiLine(const TKeyDescr& Run, QPointF At, int EndY) {
    int line = edit::lineFromChar(FMemo, Run.BegPos);
    int ls = edit::lineIndex(FMemo, line);
    DrawPiece(At, Run.BegPos, ls + edit::lineLength(FMemo, ls) - 1);
    // Middle lines whole; lines above the client area are passed over, so a
    // span that began there still colours its visible lines.
    for (++line; (ls = edit::lineIndex(FMemo, line)) >= 0; ++line) {
        const QPointF p = edit::exactPosFromChar(FMemo, ls);
        if (p.y() >= EndY) break;
        if (p.y() >= 0) DrawPiece(p, ls, ls + edit::lineLength(FMemo, ls) - 1);
    }
    if (ls >= 0) DrawPiece(edit::exactPosFromChar(FMemo, ls), ls, Run.EndPos);
}

// Tabs are left out: the text after one goes where the edit control put it.
void TRunPainter::DrawPiece(QPointF At, int From, int To) {
    const std::string text = Piece(From, To);
    size_t segment = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\t') continue;
        if (i > segment) {
            const QPointF p = segment == 0 ? At : edit::exactPosFromChar(FMemo, From + int(segment));
            TextOut(p, text.substr(segment, i - segment));
        }
        segment = i + 1;
    }
}

void TRunPainter::TextOut(QPointF At, const std::string& Text) {
    const QString s = toQString(Text);
    // Opaque, over whole pixels as the edit control's cells cover them.
    const int left = qRound(At.x()), right = qRound(At.x() + FMetrics.horizontalAdvance(s));
    FCanvas.fillRect(left, qRound(At.y()), right - left, FSettings.LineHeight, toQColor(FSettings.Background));
    FCanvas.drawText(QPointF(At.x(), At.y() + FMetrics.ascent()), s);
}

// From..To, stopping at the first zero; line breaks at its end are not drawn.
std::string TRunPainter::Piece(int From, int To) const {
    int end = From;
    while (end <= To && FText[end] != 0) ++end;
    while (end > From && (FText[end - 1] == '\r' || FText[end - 1] == '\n')) --end;
    return std::string(FText + From, FText + end);
}
