/*
 * Turns a key name into the engine's key number. One byte stands for itself, "0x" with two hex
 * digits gives a number, the fixed table matches with case ignored, and F, JOY and AUX with a
 * number count on from their first numbers. The tests run in that order, so a one-byte name never
 * reaches the table.
 */
#include "KeyNames.h"

#include <array>
#include <string>

#include "AsciiCase.h"

namespace {

struct KeyName {
    const char* name;
    int number;
};

// The engine's names with its numbers (ui/keycodes.h).
constexpr std::array kKeyNames{
    KeyName{"TAB", 9},
    KeyName{"ENTER", 13},
    KeyName{"ESCAPE", 27},
    KeyName{"SPACE", 32},
    KeyName{"BACKSPACE", 127},
    KeyName{"COMMAND", 128},
    KeyName{"CAPSLOCK", 129},
    KeyName{"PAUSE", 131},
    KeyName{"UPARROW", 132},
    KeyName{"DOWNARROW", 133},
    KeyName{"LEFTARROW", 134},
    KeyName{"RIGHTARROW", 135},
    KeyName{"ALT", 136},
    KeyName{"CTRL", 137},
    KeyName{"SHIFT", 138},
    KeyName{"INS", 139},
    KeyName{"DEL", 140},
    KeyName{"PGDN", 141},
    KeyName{"PGUP", 142},
    KeyName{"HOME", 143},
    KeyName{"END", 144},
    KeyName{"KP_HOME", 160},
    KeyName{"KP_UPARROW", 161},
    KeyName{"KP_PGUP", 162},
    KeyName{"KP_LEFTARROW", 163},
    KeyName{"KP_5", 164},
    KeyName{"KP_RIGHTARROW", 165},
    KeyName{"KP_END", 166},
    KeyName{"KP_DOWNARROW", 167},
    KeyName{"KP_PGDN", 168},
    KeyName{"KP_ENTER", 169},
    KeyName{"KP_INS", 170},
    KeyName{"KP_DEL", 171},
    KeyName{"KP_SLASH", 172},
    KeyName{"KP_MINUS", 173},
    KeyName{"KP_PLUS", 174},
    KeyName{"KP_NUMLOCK", 175},
    KeyName{"KP_STAR", 176},
    KeyName{"KP_EQUALS", 177},
    KeyName{"MOUSE1", 178},
    KeyName{"MOUSE2", 179},
    KeyName{"MOUSE3", 180},
    KeyName{"MOUSE4", 181},
    KeyName{"MOUSE5", 182},
    KeyName{"MWHEELDOWN", 183},
    KeyName{"MWHEELUP", 184},
    KeyName{"SEMICOLON", ';'},
};

// F1..F12 follow END; F13..F15 have numbers but no names.
constexpr int kF1 = 145;
// JOY1..JOY32 follow MWHEELUP, AUX1..AUX16 follow them.
constexpr int kJoy1 = 185;
// Each family's numbers run on from its first: F12 is 156, JOY32 is 216, and AUX1 is the next
// number, 217.
constexpr int kAux1 = 217;

// Only lower-case hex letters count, and anything else, "A" to "F" included, yields 0, so "0xFF"
// gives key 0.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

// "F7", "JOY12", "AUX3": a family name and a number from 1 to last.
std::optional<int> numberedKey(std::string_view name, std::string_view family, int last, int first) {
    // The name must be longer than the family, so digits is never empty, which the front() test
    // needs.
    if (name.size() <= family.size() || !ascii::equalIgnoringCase(name.substr(0, family.size()), family))
        return std::nullopt;
    const std::string_view digits = name.substr(family.size());
    // One or two digits with no leading zero, so "F07" and "F123" are refused.
    if (digits.size() > 2 || digits.front() == '0') return std::nullopt;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > last) return std::nullopt;
    // Example: "JOY12" gives 185 + 12 - 1 = 196.
    return first + n - 1;
}

}  // namespace

std::optional<int> keyNumber(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name.size() == 1) {
        const auto c = static_cast<unsigned char>(name[0]);
        if (c >= 0x80) return std::nullopt;  // a negative key number in the engine: no key
        return c;
    }
    // Exactly four bytes with a small "x". For example, "0x1f" gives 1 * 16 + 15 = 31.
    if (name.size() == 4 && name[0] == '0' && name[1] == 'x') return hexDigit(name[2]) * 16 + hexDigit(name[3]);
    for (const KeyName& key : kKeyNames)
        if (ascii::equalIgnoringCase(name, key.name)) return key.number;
    // Checked after the table, so a table name is never read as a numbered key.
    if (const auto f = numberedKey(name, "F", 12, kF1)) return f;
    if (const auto joy = numberedKey(name, "JOY", 32, kJoy1)) return joy;
    return numberedKey(name, "AUX", 16, kAux1);
}

bool isCapitalLetterKey(std::string_view name) { return name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z'; }
