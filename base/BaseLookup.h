#pragma once
// The questions the main window asks of the command base. Every one walks
// entries 1..baseCount() in file order; names compare after the system's
// upper-casing of both sides.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CommandBase.h"

enum class MatchMode { Start, Include };

struct NameLookup {
    std::vector<std::string> names;  // in file order, duplicates kept
    std::optional<std::string> tip;  // of the last entry named exactly so
};

// Called before every entry, so the window can let events run; it may even
// reload the base, which is why the walks re-read baseCount() each step.
using EntryHook = std::function<void()>;

NameLookup findCommands(const CommandBase& base, std::string_view input, MatchMode mode);

// Description of the last entry bearing this name.
std::optional<std::string> tipOf(const CommandBase& base, std::string_view name);

// Names of the entries whose description holds the text, each listed once.
std::vector<std::string> searchTips(const CommandBase& base, std::string_view text, const EntryHook& beforeEntry = {});

bool commandExists(const CommandBase& base, std::string_view name, const EntryHook& beforeEntry = {});
