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
    explicit TMemoCaret(QPlainTextEdit& memo);

    void start();    // focus gained: shown at once, then blinking
    void stop();     // focus lost: hidden
    void restart();  // moved or edited: shown again for a whole phase
    void blink();    // one phase over: shown or hidden in turn
    bool shown() const { return shown_; }
    void paint(QPainter& painter);

private:
    QRect rect() const;
    void refresh();

    QPlainTextEdit& memo_;
    QTimer timer_;
    QRect drawnAt_;
    bool active_ = false;
    bool shown_ = false;
};
