#pragma once
// Everything the program says to the user outside its own windows: beeps,
// message dialogs and the error box. One replaceable instance, so tests can
// watch them instead of blocking on a modal box.
#include <string>

class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    virtual void beep();
    // Message dialog with an OK button, captioned with the application title.
    virtual void showMessage(const std::string& text);
    // The standard error box: message, title caption, error icon, OK.
    virtual void showError(const std::string& text);
};

PlatformServices& services();
// Installs a replacement (nullptr restores the default); returns the previous one.
PlatformServices* setServices(PlatformServices* replacement);
