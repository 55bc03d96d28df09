/*
 * Default user-facing dialogs, each parented to the active window and captioned with the
 * application display name, plus the process-wide pointer that services() reads and setServices
 * swaps.
 */
#include "Services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "Cp1251.h"
#include "QtText.h"

namespace {
PlatformServices defaultServices;
// current is never null: it points at defaultServices whenever no replacement is installed.
PlatformServices* current = &defaultServices;

// A UTF-8 literal goes to Windows-1251 and then through toQString, the same path as every other
// program text.
QString russian(const char* utf8) { return toQString(cp1251::fromUtf8(utf8)); }

// Captioned and placed like the message dialogs; the caller adds the buttons.
QMessageBox question(QMessageBox::Icon icon, const std::string& text) {
    return QMessageBox(icon, QApplication::applicationDisplayName(), toQString(text), QMessageBox::NoButton,
                       QApplication::activeWindow());
}
}  // namespace

void PlatformServices::beep() { QApplication::beep(); }

void PlatformServices::showMessage(const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(), toQString(text));
}

void PlatformServices::showError(const std::string& text) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), toQString(text));
}

SaveChoice PlatformServices::askSaveChanges(const std::string& text) {
    QMessageBox box = question(QMessageBox::Warning, text);
    QPushButton* save = box.addButton(russian("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(russian("Не сохранять"), QMessageBox::DestructiveRole);
    // Escape closes the box through the cancel button; Save is the default for Enter.
    box.setEscapeButton(box.addButton(russian("Отмена"), QMessageBox::RejectRole));
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save) return SaveChoice::Save;
    // Any outcome but the save or discard button, the cancel button included, gives Cancel.
    return box.clickedButton() == discard ? SaveChoice::Discard : SaveChoice::Cancel;
}

bool PlatformServices::confirm(const std::string& text) {
    QMessageBox box = question(QMessageBox::Question, text);
    QPushButton* yes = box.addButton(russian("Да"), QMessageBox::YesRole);
    // No is the default button; anything but the yes button returns false.
    box.setDefaultButton(box.addButton(russian("Нет"), QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == yes;
}

PlatformServices& services() { return *current; }

PlatformServices* setServices(PlatformServices* replacement) {
    // The default is reported as nullptr, so handing the returned pointer back to setServices
    // restores the earlier state.
    PlatformServices* previous = current == &defaultServices ? nullptr : current;
    current = replacement ? replacement : &defaultServices;
    return previous;
}
