#pragma once
// What the settings window needs of the config editor. The editor implements
// it, so the settings window knows nothing else of the editor and the two
// windows depend one way.
#include <functional>
#include <string>
#include <vector>

#include "settings/EditorSettings.h"

struct EditorFont {
    std::string name;  // Windows-1251
    int size = 0;      // points
};

class SettingsTarget {
public:
    // Applies the given lines of a settings value: the font, the background,
    // the text colour, the rule colours (the editor builds its rules anew)
    // and the options for the next config opened.
    virtual void applySettings(const EditorSettings& values, const std::vector<SettingsLine>& lines) = 0;
    // The font the editor shows now, whoever set it.
    virtual EditorFont currentFont() const = 0;
    // fontTaken: the editor took a font from a config's first line;
    // showSettings: its button asks for the settings window. Empty unlinks.
    virtual void linkSettingsWindow(std::function<void(const std::string& fontName)> fontTaken,
                                    std::function<void()> showSettings) = 0;

protected:
    ~SettingsTarget() = default;
};
