/*
 * Classifies one base-file line and pulls the name out of a header line.
 */
#include "BaseGrammar.h"

BaseLine classifyLine(std::string_view line) {
    if (line.empty()) return BaseLine::Empty;
    if (line.front() != '[') return BaseLine::Description;
    // A lone "[" is broken; "[]" is a header with an empty name.
    return line.size() >= 2 && line.back() == ']' ? BaseLine::Header : BaseLine::BrokenHeader;
}

std::string headerName(std::string_view headerLine) {
    std::string name;
    for (char c : headerLine.substr(1, headerLine.size() - 2))
        if (c != ' ' && c != '\t') name += c;
    return name;
}
