#include "Services.h"

#include <QApplication>
#include <QMessageBox>

#include "QtText.h"

namespace {
PlatformServices defaultServices;
PlatformServices* current = &defaultServices;
}  // namespace

void PlatformServices::beep() { QApplication::beep(); }

void PlatformServices::showMessage(const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(), toQString(text));
}

void PlatformServices::showError(const std::string& text) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), toQString(text));
}

PlatformServices& services() { return *current; }

PlatformServices* setServices(PlatformServices* replacement) {
    PlatformServices* previous = current == &defaultServices ? nullptr : current;
    current = replacement ? replacement : &defaultServices;
    return previous;
}
