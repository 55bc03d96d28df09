#include "EditorWindows.h"

#include <QTest>

#include "BaseLoader.h"
#include "EditQueries.h"
#include "QtText.h"

EditorWindows::EditorWindows() {
    dir.write("base.tnw", kBase);
    loadBaseFile(base, dir.path("base.tnw"));
}

EditorWindows::~EditorWindows() { stop(); }

void EditorWindows::start() {
    editor_ = std::make_unique<TfrmCfgView>(base);
    settings_ = std::make_unique<TfrmSet>(*editor_);
}

void EditorWindows::stop() {
    settings_.reset();
    editor_.reset();
}

std::string EditorWindows::memoText() { return edit::text(memo()); }

void EditorWindows::click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

std::string EditorWindows::caption(QWidget* window) { return fromQString(window->windowTitle()); }

QColor EditorWindows::painted(const char* swatch) {
    QLabel* label = settingsChild<QLabel>(swatch);
    return label->grab().toImage().pixelColor(label->width() / 2, label->height() / 2);
}
