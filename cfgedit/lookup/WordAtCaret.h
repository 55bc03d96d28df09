#pragma once
// The word a click in the editor points at: the run of non-delimiters around
// the caret (blank, CR, LF, tab, ";" and '"' delimit).
#include <string>
#include <string_view>

bool isWordDelimiter(char c);

struct WordRange {
    std::size_t start;
    std::size_t end;  // one past the word's last character
};

// caret: the number of characters before it. Empty when both neighbours of
// the caret are delimiters.
WordRange wordRangeAtCaret(std::string_view text, std::size_t caret);
std::string wordAtCaret(std::string_view text, std::size_t caret);
