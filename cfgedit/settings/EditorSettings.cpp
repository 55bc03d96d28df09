#include "EditorSettings.h"

const char* onWord(SettingsLine line) {
    switch (line) {
    case SettingsLine::AutoLoad: return "cfgAutoLoad_on";
    case SettingsLine::AutoFont: return "fontAutoLoad_on";
    case SettingsLine::AutoDate: return "autoDate_on";
    default: return "";
    }
}

const char* offWord(SettingsLine line) {
    switch (line) {
    case SettingsLine::AutoLoad: return "cfgAutoLoad_off";
    case SettingsLine::AutoFont: return "fontAutoLoad_off";
    case SettingsLine::AutoDate: return "autoDate_off";
    default: return "";
    }
}
