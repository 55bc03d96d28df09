#pragma once
// Everything the program says to the user outside its own windows: beeps,
// message dialogs and the error box. One replaceable instance, so tests can
// watch them instead of blocking on a modal box.
#include <string>

enum class SaveChoice { Save, Discard, Cancel };

class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    virtual void beep();
    // Message dialog with an OK button, captioned with the application title.
    virtual void showMessage(const std::string& text);
    // The standard error box: message, title caption, error icon, OK.
    virtual void showError(const std::string& text);
    // Asked before unsaved changes would go: "Сохранить", "Не сохранять", "Отмена".
    virtual SaveChoice askSaveChanges(const std::string& question);
    // "Да" or "Нет"; true for yes.
    virtual bool confirm(const std::string& question);
};

PlatformServices& services();
// Installs a replacement (nullptr restores the default); returns the previous one.
PlatformServices* setServices(PlatformServices* replacement);
