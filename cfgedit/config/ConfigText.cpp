#include "ConfigText.h"

std::string withCrLfBreaks(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            text += c;
            continue;
        }
        text += "\r\n";
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    }
    return text;
}

std::optional<std::string> fontFromFirstLine(std::string_view text) {
    constexpr std::string_view kPrefix = "//font:";
    const std::string_view first = text.substr(0, text.find("\r\n"));
    if (!first.starts_with(kPrefix)) return std::nullopt;
    return std::string(first.substr(kPrefix.size()));
}

std::string withLineAdded(std::string_view text, std::string_view line) {
    std::string result(text);
    if (result.empty() || result.ends_with("\r\n")) return result.append(line).append("\r\n");
    return result.append("\r\n").append(line);
}
