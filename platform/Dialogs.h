#pragma once
// The framework's common dialogs (file open/save, colour, font). One
// replaceable instance, like the other services, so tests can answer a dialog
// instead of blocking on it. Every answer is empty when the user cancels.
#include <filesystem>
#include <optional>
#include <string>

#include "Colors.h"

class QWidget;

struct FontChoice {
    std::string name;  // Windows-1251
    int size = 8;      // points
};

class DialogServices {
public:
    virtual ~DialogServices() = default;
    // filter in the framework's form: "Description|*.ext" pairs joined by '|'.
    // The chosen path keeps every character, also those Windows-1251 lacks.
    // startAt: a file (its folder shown, its name offered) or a folder; may be empty.
    virtual std::optional<std::filesystem::path> openFile(QWidget* parent, const std::string& title,
                                                          const std::string& filter,
                                                          const std::filesystem::path& startAt);
    // Neither adds an extension nor asks before overwriting.
    virtual std::optional<std::filesystem::path> saveFile(QWidget* parent, const std::string& title,
                                                          const std::string& filter,
                                                          const std::filesystem::path& startAt);
    virtual std::optional<TColor> chooseColor(QWidget* parent, TColor initial);
    virtual std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial);
};

DialogServices& dialogs();
// Installs a replacement (nullptr restores the default); returns the previous one.
DialogServices* setDialogs(DialogServices* replacement);
