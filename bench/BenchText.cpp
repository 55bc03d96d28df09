/*
 * Generates config text from four kinds of statement, chosen by the index modulo 4, with each line
 * ending in CR LF.
 */
#include "BenchText.h"

#include "GeneratedBase.h"

namespace {

std::string statement(int i) {
    switch (i % 4) {
    // The kinds draw names with different moduli: i = 5 is kind 1 and names entry 5 % 997.
    case 0: return "seta " + benchCommandName(i % 1000) + " \"" + std::to_string(i) + "\"";
    case 1: return "bind MOUSE1 \"+attack; " + benchCommandName(i % 997) + " 1\" // fire";
    case 2: return "// " + benchCommandName(i % 991) + " was here";
    default: return benchCommandName(i % 983) + " 0";
    }
}

}  // namespace

std::string benchConfig(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += statement(i) + "\r\n";
    return text;
}

std::string benchLongLines(int lines, int chars) {
    std::string text;
    for (int line = 0, i = 0; line < lines; ++line) {
        std::string s;
        // A comment would colour the rest of the line in one piece.
        for (; int(s.size()) < chars; ++i)
            if (i % 4 != 2) s += statement(i).substr(0, statement(i).find(" //")) + "; ";
        // Cuts the last statement mid-way so every line has exactly chars characters.
        s.resize(chars);
        text += s + "\r\n";
    }
    return text;
}
