#pragma once
// Help while the mouse rests on the config memo: after half a second over a
// known name its description shows as a tooltip; over a quoted text with
// colour codes, the text as the game colours it. Clicks keep their own
// behaviour.
#include <QObject>
#include <QPoint>
#include <QTimer>

#include "CommandBase.h"

class QPlainTextEdit;

class HoverHelp : public QObject {
public:
    static constexpr int kRestMs = 500;

    HoverHelp(QPlainTextEdit& memo, const CommandBase& base);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHelp();

    QPlainTextEdit& memo_;
    const CommandBase& base_;
    QTimer rest_;
    QPoint at_;
};
