/*
 * Builds the settings text from EditorSettings, one line per SettingsLine, and writes it to the
 * file in one piece.
 */
#include "SettingsWriter.h"

#include "FileError.h"
#include "FileSave.h"

namespace {

std::string onOff(SettingsLine line, bool on) { return on ? onWord(line) : offWord(line); }

}  // namespace

std::string formatSettings(const EditorSettings& s) {
    // The order must match the SettingsLine numbering that readLines casts to, so that line n is
    // read back into the same field. Switches use their line's own on and off words, which
    // applyLine compares against.
    const std::string lines[kSettingsLineCount] = {
        s.fontName,
        std::to_string(s.fontSize),
        colors::colorToString(s.background),
        colors::colorToString(s.found),
        colors::colorToString(s.other),
        colors::colorToString(s.values),
        colors::colorToString(s.comments),
        s.autoLoadPath,
        onOff(SettingsLine::AutoLoad, s.autoLoad),
        onOff(SettingsLine::AutoFont, s.autoFont),
        onOff(SettingsLine::AutoDate, s.autoDate),
    };
    std::string text;
    // Every line ends with CR LF, the last one too.
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

void writeSettingsFile(const std::filesystem::path& path, const EditorSettings& settings) {
    const std::string bytes = formatSettings(settings);
    withFrameworkWords([&] { saveWholeFile(path, bytes, FollowLinks::ToExistingFile); });
}
