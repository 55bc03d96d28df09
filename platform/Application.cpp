/*
 * Wraps the Qt application for the rest of the program: the display title, pumping pending events
 * while counting nesting, minimizing visible top-level windows, quitting, and a program directory
 * that setProgramDir can override.
 */
#include "Application.h"

#include <QApplication>
#include <QWidget>

#include "QtPath.h"
#include "QtText.h"

namespace {
std::filesystem::path programDirOverride;
int messageDepth = 0;
}  // namespace

namespace application {

void setTitle(const std::string& title) { QApplication::setApplicationDisplayName(toQString(title)); }

std::string title() { return fromQString(QApplication::applicationDisplayName()); }

void processMessages() {
    ++messageDepth;
    // User input is excluded, so clicks and keys wait, and the depth counter lets
    // processingMessages report that events are being handled.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --messageDepth;
}

bool processingMessages() { return messageDepth > 0; }

void minimize() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->showMinimized();
}

void terminate() { QCoreApplication::exit(0); }

}  // namespace application

std::filesystem::path ProgramDir() {
    if (!programDirOverride.empty()) return programDirOverride;
    return pathFromQString(QCoreApplication::applicationDirPath());
}

void setProgramDir(const std::filesystem::path& dir) { programDirOverride = dir; }
