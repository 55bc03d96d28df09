/*
 * Builds a base whose even entries are variables carrying fixed lines, and a config whose lines
 * cycle through ten kinds by index. Variable names come from even entries and command names from
 * odd ones, which matches the kinds entryLines gives. The config mixes seta, bare settings, binds,
 * comments, names missing a letter, and vstr scripts that name each other.
 */
#include "CheckedConfig.h"

#include "GeneratedBase.h"

namespace {

const char* const kKeys[] = {"MOUSE1", "MOUSE2", "SPACE", "CTRL", "TAB", "F1", "F2", "q", "e", "r",
                             "f",      "g",      "z",     "x",    "c",   "v",  "1",  "2", "3", "4"};

// Every other entry a variable; the kinds of fixed line take turns.
std::string fixedLines(int i) {
    // Only even i reach this, so cases 0, 2, 4 and 6 are explicit and 8 falls to the default.
    switch (i % 10) {
    case 0: return "Значения: 0 — выключено; 1 — включено\r\n";
    case 2: return "Диапазон: 0–100\r\nФлаги: сохраняется в конфиге; после vid_restart\r\n";
    case 4: return "Биты: 1 — первый; 2 — второй; 4 — третий\r\n";
    case 6: return "Диапазон: 0–100\r\nФлаги: только при sv_cheats 1\r\n";
    default: return "Диапазон: 0–100\r\nФлаги: сохраняется в конфиге\r\n";
    }
}

std::string entryLines(int i) {
    const bool variable = i % 2 == 0;
    // The first line names the kind, which is how the checker tells a variable.
    std::string text = variable ? "Переменная · Quake 3 1.32 · cgame\r\n" : "Команда · Quake 3 1.32 · клиент\r\n";
    text += "Что делает это имя, одной строкой.\r\n";
    if (variable) text += "По умолчанию: 0\r\n" + fixedLines(i);
    return text;
}

// Entry 2k modulo entries: with 2000 entries, k = 1005 gives entry 10.
std::string variable(int k, int entries) { return benchCommandName((2 * k) % entries); }
std::string command(int k, int entries) { return benchCommandName((2 * k + 1) % entries); }

std::string line(int j, int entries) {
    const std::string n = std::to_string(j);
    switch (j % 10) {
    case 0:
    case 1:
    case 2: return "seta " + variable(j, entries) + " \"" + std::to_string(j % 150) + "\"";
    // j/3 picks a different variable from the seta lines around it.
    case 3: return variable(j / 3, entries) + " " + std::to_string(j % 7);
    case 4:
        return "bind " + std::string(kKeys[j % 20]) + " \"" + command(j, entries) + "; " + variable(j, entries) +
               " 1\"";
    case 5: return "// " + command(j, entries) + " was here; and here";
    // Drops the first character, so the name matches nothing in the base.
    case 6: return command(j, entries).substr(1);  // a letter short
    // Line j defines script s<j> pointing on to s<j+10>; the kind-8 line after it binds a key to
    // that script: j = 17 sets s17, j = 18 binds kKeys[1] to vstr s17.
    case 7: return "set s" + n + " \"" + command(j, entries) + "; set next vstr s" + std::to_string(j + 10) + "\"";
    case 8: return "bind " + std::string(kKeys[(j / 10) % 20]) + " vstr s" + std::to_string(j - 1);
    default: return command(j, entries) + " " + n;
    }
}

}  // namespace

// Same generator as the default base, with variable-aware entry lines.
CommandBase checkedBase(int entries) { return generatedBase(entries, entryLines); }

std::string checkedConfig(int lines, int entries) {
    std::string text;
    for (int j = 0; j < lines; ++j) text += line(j, entries) + "\r\n";
    return text;
}
