#pragma once
// Reading the settings file. Each line is taken in turn; a line that is not a
// number where one is needed stops the reading, and the lines before it still
// count.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "EditorSettings.h"

struct SettingsRead {
    EditorSettings values;             // the given values with the lines read put in
    int linesApplied = 0;              // 0 to 11: lines 1..linesApplied hold file values
    std::optional<std::string> error;  // the bad line's conversion message

    bool applied(SettingsLine line) const { return static_cast<int>(line) <= linesApplied; }
};

// `start` is what the lines that are not read leave in place.
SettingsRead parseSettings(std::string_view bytes, const EditorSettings& start);
// Throws FileError, in the framework's words, when the file cannot be read;
// conversion errors are in the result.
SettingsRead readSettingsFile(const std::filesystem::path& path, const EditorSettings& start);
