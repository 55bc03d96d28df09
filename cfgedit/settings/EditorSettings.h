#pragma once
// The editor's look and options as the settings file holds them, one field a line.
#include <string>

#include "Colors.h"

struct EditorSettings {
    std::string fontName = "MS Sans Serif";  // Windows-1251
    int fontSize = 8;                        // points
    TColor background = colors::clWhite;
    TColor found = colors::clNavy;    // known commands
    TColor other = colors::clTeal;    // text no rule colours
    TColor values = colors::clOlive;  // text in double quotes
    TColor comments = colors::clSilver;
    std::string autoLoadPath;
    bool autoLoad = false;
    bool autoFont = false;
    bool autoDate = false;
};

// The settings file's lines, numbered as they stand in it.
enum class SettingsLine {
    FontName = 1,
    FontSize,
    Background,
    Found,
    Other,
    Values,
    Comments,
    AutoLoadPath,
    AutoLoad,
    AutoFont,
    AutoDate,
};
constexpr int kSettingsLineCount = 11;

// Lines 9 to 11: the word written for on, and the only text read as on.
const char* onWord(SettingsLine line);
const char* offWord(SettingsLine line);
