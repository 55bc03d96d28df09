/*
 * Gives the editor window its memo tools: the F7 check action, a lazily made findings window,
 * completion and hover help. The check runs the base over the memo's text and shows the report,
 * placing the window beside the editor only when no earlier place was restored. Event filters on
 * the editor hide the findings with it and replace the memo's context menu with one that ends in
 * the check. A finding's offset sends the selection back to the memo.
 */
#include "ConfigTools.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>

#include "BesidePlacement.h"
#include "CompletionList.h"
#include "ConfigCheck.h"
#include "Cp1251.h"
#include "EditQueries.h"
#include "Guard.h"
#include "HoverHelp.h"
#include "QtText.h"
#include "WindowPlaces.h"
#include "frmFindings.h"

ConfigTools::ConfigTools(QWidget& editor, QPlainTextEdit& memo, const CommandBase& base)
    : editor_(editor),
      memo_(memo),
      base_(base),
      checkAction_(new QAction(toQString(cp1251::fromUtf8("Проверить конфиг")), &editor)),
      completion_(std::make_unique<CompletionList>(memo, base)),
      hover_(std::make_unique<HoverHelp>(memo, base)) {
    checkAction_->setObjectName("actCheckConfig");
    checkAction_->setShortcut(Qt::Key_F7);
    editor.addAction(checkAction_);
    connect(checkAction_, &QAction::triggered, this, [this] { guarded([this] { checkConfig(); }); });
    connect(&memo_, &QPlainTextEdit::textChanged, this, [this] {
        // Any edit after a check marks the shown findings as stale.
        if (findings_) findings_->markStale();
    });
    // Context-menu events arrive at the memo's viewport; the editor's own events show when it
    // hides or is minimised.
    memo_.viewport()->installEventFilter(this);
    editor_.installEventFilter(this);
}

ConfigTools::~ConfigTools() = default;

void ConfigTools::checkConfig() {
    const ConfigReport report = ::checkConfig(base_, edit::text(memo_));
    TfrmFindings& window = findings();
    window.showReport(report);
    // The window moves beside the editor only on the way from hidden to shown and only without a
    // restored place, so a place the player chose stays.
    if (!window.isVisible() && !placeKept_) placeBesideEditor(window);
    window.show();
    window.raise();
}

void ConfigTools::baseChanged() { completion_->baseChanged(); }

TfrmFindings& ConfigTools::findings() {
    if (!findings_) {
        findings_ = std::make_unique<TfrmFindings>(&editor_);
        findings_->setAttribute(Qt::WA_ShowWithoutActivating);
        findings_->OnGoTo = [this](std::size_t offset, std::size_t length) { goTo(offset, length); };
        findings_->addAction(checkAction_);  // F7 checks again from there too
        // restorePlace reports whether an earlier place was found, and that decides placeKept_.
        placeKept_ = restorePlace(*findings_);
    }
    return *findings_;
}

void ConfigTools::placeBesideEditor(QWidget& window) const {
    const QRect frame = editor_.frameGeometry();
    // Not shown yet, the window has no frame to measure: take the editor's.
    const QSize margins = frame.size() - editor_.size();
    const QRect place =
        besideRect(frame, QSize(window.width(), editor_.height()) + margins, editor_.screen()->availableGeometry());
    window.resize(place.size() - margins);
    window.move(place.topLeft());
}

void ConfigTools::goTo(std::size_t offset, std::size_t length) {
    // The selection is clamped to the text: with 100 characters, offset 95 and length 10 select 95
    // to 100.
    const auto end = static_cast<std::size_t>(edit::textLength(memo_));
    const std::size_t start = std::min(offset, end);
    edit::setSelection(memo_, static_cast<int>(start), static_cast<int>(std::min(length, end - start)));
    memo_.ensureCursorVisible();
    // The editor is activated because the request comes from the findings window, which does not
    // take activation itself.
    editor_.activateWindow();
    memo_.setFocus();
}

bool ConfigTools::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &editor_) {
        // The findings go away with the editor, closed or minimised.
        const bool gone =
            event->type() == QEvent::Hide || (event->type() == QEvent::WindowStateChange && editor_.isMinimized());
        if (gone && findings_) findings_->hide();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
    const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
    guarded([&] { showContextMenu(at); });
    // The event is consumed so that the memo does not also open its own menu.
    return true;
}

// The edit control's own menu, with the check added.
void ConfigTools::showContextMenu(QPoint at) {
    // The unique_ptr deletes the menu once exec returns.
    const std::unique_ptr<QMenu> menu(memo_.createStandardContextMenu(memo_.viewport()->mapFromGlobal(at)));
    menu->addSeparator();
    menu->addAction(checkAction_);
    menu->exec(at);
}
