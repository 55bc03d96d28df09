/*
 * Builds the editor and settings windows over a scratch copy of kBase, in the order start-up uses,
 * and tears them down settings first.
 */
#include "EditorWindows.h"

#include <QTest>

#include "BaseLoader.h"
#include "EditQueries.h"
#include "Guard.h"
#include "QtText.h"
#include "ShownTitle.h"

EditorWindows::EditorWindows() {
    dir.write("base.tnw", kBase);
    loadBaseFile(base, dir.path("base.tnw"));
}

EditorWindows::~EditorWindows() { stop(); }

void EditorWindows::start() {
    editor_ = std::make_unique<TfrmCfgView>(base);
    // The settings window is built on the editor, so the editor must exist first. A config is
    // opened only if LoadSettings returns one.
    settings_ = std::make_unique<TfrmSet>(*editor_);
    guarded([this] {
        if (const auto config = settings_->LoadSettings()) editor_->OpenConfig(*config);
    });
}

void EditorWindows::stop() {
    if (settings_) guarded([this] { settings_->SaveSettings(); });
    // Settings are reset before the editor they were built on. With settings_ already empty, the
    // destructor's second stop saves nothing.
    settings_.reset();
    editor_.reset();
}

std::string EditorWindows::memoText() { return edit::text(memo()); }

void EditorWindows::click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

std::string EditorWindows::caption(QWidget* window) { return fromQString(shownTitle(*window)); }

QColor EditorWindows::painted(const char* swatch) {
    QLabel* label = settingsChild<QLabel>(swatch);
    // The centre pixel of the label's own grab gives the colour actually painted.
    return label->grab().toImage().pixelColor(label->width() / 2, label->height() / 2);
}
