#pragma once
// The memo's own caret. The edit control's built-in one is drawn inside its
// paint, under the colour pass; this one is drawn after the pass, inverting
// what is below it so it shows on any colour, and blinks with the platform's
// cursor flash time.
#include <QObject>
#include <QRect>
#include <QTimer>

class QPainter;
class QPlainTextEdit;

class TMemoCaret : public QObject {
public:
    explicit TMemoCaret(QPlainTextEdit& Memo);

    void Start();    // focus gained: shown at once, then blinking
    void Stop();     // focus lost: hidden
    void Restart();  // moved or edited: shown again for a whole phase
    bool Shown() const { return FShown; }
    void Paint(QPainter& Painter);

private:
    void Toggle();
    QRect Rect() const;
    void Refresh();

    QPlainTextEdit& FMemo;
    QTimer FTimer;
    QRect FDrawnAt;
    bool FActive = false;
    bool FShown = false;
};
