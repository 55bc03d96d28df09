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
    // The positions in items() of the names that start with prefix (letter
    // case ignored), in the order of items().
    std::vector<std::size_t> startingWith(std::string_view prefix) const;

private:
    // The list's order does not keep the names of one prefix together ("-"
    // does not count, "_" comes before letters), so the prefix search runs
    // over the upper-cased names in byte order.
    struct IndexedName {
        std::string upperName;
        std::size_t item;
    };

    std::vector<CompletionItem> items_;
    std::vector<IndexedName> byUpperName_;
};
