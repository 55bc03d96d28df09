#include "HoverHelp.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>

#include "Guard.h"
#include "QtText.h"
#include "lookup/HoverText.h"

namespace {

QString escaped(std::string_view cp1251Text) { return toQString(cp1251Text).toHtmlEscaped(); }

// The base's lines are already broken to the width of the editor's
// description box: kept as they are, as wide as the longest, and only a
// longer line of a user's own entry wraps.
QString descriptionHtml(const HoverText::Description& description) {
    constexpr int kWidest = 640;
    const QFontMetrics metrics(QToolTip::font());
    QStringList lines = toQString(description.tip).split("\r\n", Qt::SkipEmptyParts);
    int width = metrics.horizontalAdvance(toQString(description.name));
    for (QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
        line = line.toHtmlEscaped();
    }
    return QString("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td><b>")
               .arg(std::min(width + 2, kWidest)) +
           escaped(description.name) + "</b><br>" + lines.join("<br>") + "</td></tr></table>";
}

// On black, as the game draws names and chat.
QString colorsHtml(const std::vector<ColorRun>& runs) {
    QString html = "<table bgcolor=\"#000000\" cellpadding=\"4\"><tr><td style=\"white-space:pre\">";
    for (const ColorRun& run : runs)
        html += QString("<span style=\"color:#%1\">").arg(colorOfCode(run.color), 6, 16, QChar('0')) +
                escaped(run.text) + "</span>";
    return html + "</td></tr></table>";
}

}  // namespace

HoverHelp::HoverHelp(QPlainTextEdit& memo, const CommandBase& base) : memo_(memo), base_(base) {
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMs);
    connect(&rest_, &QTimer::timeout, this, [this] { guarded([this] { showHelp(); }); });
    memo_.viewport()->installEventFilter(this);
}

bool HoverHelp::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        at_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        rest_.start();
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
        rest_.stop();
        QToolTip::hideText();
        break;
    case QEvent::ToolTip: return true;  // only the resting mouse shows help
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void HoverHelp::showHelp() {
    const QTextCursor under = memo_.cursorForPosition(at_);
    const QRect caret = memo_.cursorRect(under);
    // cursorForPosition gives the nearest gap between characters: the
    // character under the mouse is the one before it when the mouse is left of it.
    const int column = under.positionInBlock() - (at_.x() < caret.x() ? 1 : 0);
    const bool onLine = at_.y() >= caret.top() && at_.y() <= caret.bottom();
    const auto help = onLine && column >= 0 ? hoverAt(base_, fromQString(under.block().text()), column) : std::nullopt;
    if (!help) return QToolTip::hideText();
    const QString html = help->description ? descriptionHtml(*help->description) : colorsHtml(help->colors);
    QToolTip::showText(memo_.viewport()->mapToGlobal(at_), html, memo_.viewport());
}
