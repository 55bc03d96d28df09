/*
 * Finds the span of non-delimiters on both sides of a caret in a text.
 */
#include "WordAtCaret.h"

namespace {

constexpr std::string_view kDelimiters{" \r\n\t;\"", 6};

}  // namespace

bool isWordDelimiter(char c) { return kDelimiters.find(c) != std::string_view::npos; }

WordRange wordRangeAtCaret(std::string_view text, std::size_t caret) {
    // A caret past the end counts as at the end.
    if (caret > text.size()) caret = text.size();
    std::size_t end = text.find_first_of(kDelimiters, caret);
    if (end == std::string_view::npos) end = text.size();
    // The search starts at the character before the caret; caret 0 has none, and caret - 1 would
    // wrap. Example: "bind x" with caret 4 gives end 4 and start 0, the word "bind".
    const std::size_t before = caret == 0 ? std::string_view::npos : text.find_last_of(kDelimiters, caret - 1);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    return {start, end};
}

std::string wordAtCaret(std::string_view text, std::size_t caret) {
    const WordRange word = wordRangeAtCaret(text, caret);
    return std::string(text.substr(word.start, word.end - word.start));
}
