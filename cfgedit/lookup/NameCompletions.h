#pragma once
// The names the editor offers to complete: every name of the base once, in
// the order the main window lists them, each with the first line of its
// description's text.
#include <string>
#include <string_view>
#include <vector>

#include "CommandBase.h"

struct CompletionItem {
    std::string name;
    std::string summary;  // the line after "Команда · ..." / "Переменная · ...", else the first
};

class NameCompletions {
public:
    explicit NameCompletions(const CommandBase& base);

    const std::vector<CompletionItem>& items() const { return items_; }
    // The items whose name starts with prefix (letter case ignored): they
    // stand together in the order.
    struct Span {
        std::size_t first;
        std::size_t count;
    };
    Span startingWith(std::string_view prefix) const;

private:
    std::vector<CompletionItem> items_;
    std::vector<std::string> upperNames_;
};
