#include "Application.h"

#include <QApplication>
#include <QWidget>

#include "QtText.h"

namespace {
std::string programDirOverride;
int messageDepth = 0;
}  // namespace

namespace application {

void setTitle(const std::string& title) { QApplication::setApplicationDisplayName(toQString(title)); }

std::string title() { return fromQString(QApplication::applicationDisplayName()); }

void processMessages() {
    ++messageDepth;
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

std::string ProgramDir() {
    if (!programDirOverride.empty()) return programDirOverride;
    return fromQString(QCoreApplication::applicationDirPath()) + "/";
}

void setProgramDir(const std::string& dir) { programDirOverride = dir.empty() || dir.back() == '/' ? dir : dir + "/"; }
