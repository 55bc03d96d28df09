/*
 * Turns settings text into EditorSettings by walking its lines in order, converting each of the
 * first kSettingsLineCount lines into a copy of the caller's starting values. The first line that
 * fails to convert ends the walk and returns its message. parseSettings reads from bytes in
 * memory. readSettingsFile reads at most kSettingsFileLimit bytes of the file, with read failures
 * put in the framework's words, and then does the same walk.
 */
#include "SettingsReader.h"

#include "FileError.h"
#include "FileRead.h"
#include "TextReader.h"

namespace {

// Eleven short lines; a longer file is read and its later lines ignored, up to this.
constexpr std::uint64_t kSettingsFileLimit = 1 << 20;

void applyLine(EditorSettings& s, SettingsLine line, const std::string& text) {
    switch (line) {
    case SettingsLine::FontName: s.fontName = text; break;
    case SettingsLine::FontSize: s.fontSize = colors::strToInt(text); break;
    case SettingsLine::Background: s.background = colors::stringToColor(text); break;
    case SettingsLine::Found: s.found = colors::stringToColor(text); break;
    case SettingsLine::Other: s.other = colors::stringToColor(text); break;
    case SettingsLine::Values: s.values = colors::stringToColor(text); break;
    case SettingsLine::Comments: s.comments = colors::stringToColor(text); break;
    case SettingsLine::AutoLoadPath: s.autoLoadPath = text; break;
    case SettingsLine::AutoLoad: s.autoLoad = text == onWord(line); break;
    case SettingsLine::AutoFont: s.autoFont = text == onWord(line); break;
    case SettingsLine::AutoDate: s.autoDate = text == onWord(line); break;
    }
}

SettingsRead readLines(TextReader& reader, const EditorSettings& start) {
    SettingsRead result{start, 0, std::nullopt};
    int number = 0;
    do {
        const std::string text = reader.readLine();
        // The counter rises before the check, so it runs from 1 and matches the SettingsLine
        // values.
        if (++number > kSettingsLineCount) continue;  // later lines are read and ignored
        try {
            applyLine(result.values, static_cast<SettingsLine>(number), text);
        } catch (const colors::ConvertError& e) {
            result.error = e.what();
            return result;
        }
        result.linesApplied = number;
    } while (!reader.atEnd());
    return result;
}

}  // namespace

SettingsRead parseSettings(std::string_view bytes, const EditorSettings& start) {
    TextReader reader{std::string(bytes)};
    return readLines(reader, start);
}

SettingsRead readSettingsFile(const std::filesystem::path& path, const EditorSettings& start) {
    TextReader reader(withFrameworkWords([&] { return readRegularFile(path, kSettingsFileLimit); }));
    return readLines(reader, start);
}
