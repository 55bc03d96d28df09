#pragma once
// What the check reports: a place in the config, a kind and a message.
#include <cstddef>
#include <string>
#include <vector>

enum class FindingKind {
    UnknownName,   // a command or variable the base does not know
    SetTwice,      // an earlier value that a later one replaces unread
    BoundTwice,    // an earlier bind of a key that a later one replaces
    BadKey,        // a key name the engine refuses or never presses
    BadValue,      // out of range, not among the values, not a number
    NoEffect,      // cheat-protected, read-only or start-up-only variable
    Latched,       // takes effect only after a restart
    CommentSplit,  // ";" inside a comment: 1.32 runs what follows
    VstrUnset,     // vstr of a variable this config never sets
    VstrLoop,      // vstr chain that comes back to itself
    Usage,         // arguments the engine's command refuses
    LongCommand,   // cut by the engine's command length
    TooLarge,      // more than the engine's command buffer holds
    Count          // how many kinds there are, not a kind
};

struct Finding {
    FindingKind kind;
    std::size_t offset;   // in the checked text
    std::size_t length;   // of the name or value it is about
    int line;             // from 1
    int column;           // from 1
    std::string message;  // Windows-1251
};

// A variable the config leaves at another value than the base's default.
struct ChangedValue {
    std::string name;  // as the base writes it
    std::string value;
    std::string defaultValue;
    std::size_t offset;  // of the name where it was last set
    std::size_t length;
    int line;
};

struct ConfigReport {
    std::vector<Finding> findings;      // in text order
    std::vector<ChangedValue> changed;  // in the order of their last setting
};

// The kind as the findings window lists it (Windows-1251).
const std::string& kindLabel(FindingKind kind);
