#pragma once
// Shaping a config file's text for the editor.
#include <optional>
#include <string>
#include <string_view>

// The font named by a first line "//font:<name>" (prefix exact, name unchanged).
std::optional<std::string> fontFromFirstLine(std::string_view text);

// Adds line as a new last line, the way the edit control's line list does:
// after the final line break, or after a new one when the text has none.
std::u16string withLineAdded(std::u16string_view text, std::u16string_view line);
