/*
 * Reads a font name from a config's first line and appends a line the way the edit control does.
 */
#include "ConfigText.h"

std::optional<std::string> fontFromFirstLine(std::string_view text) {
    constexpr std::string_view kPrefix = "//font:";
    // Only CR LF ends the first line; without one, the whole text counts as the first line.
    const std::string_view first = text.substr(0, text.find("\r\n"));
    if (!first.starts_with(kPrefix)) return std::nullopt;
    return std::string(first.substr(kPrefix.size()));
}

std::u16string withLineAdded(std::u16string_view text, std::u16string_view line) {
    std::u16string result(text);
    if (result.empty() || result.ends_with(u"\r\n")) return result.append(line).append(u"\r\n");
    // No final break is added here: "a" plus "b" gives "a\r\nb", while "a\r\n" plus "b" gives
    // "a\r\nb\r\n".
    return result.append(u"\r\n").append(line);
}
