#pragma once
// The first line of a description: "Kind · Origin, Origin[ · module]",
// for example "Переменная · Quake 3 1.32, OSP · cgame". A name that several
// sources describe becomes one entry whose origins are joined.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct FirstLine {
    std::string kind;                  // Команда or Переменная
    std::vector<std::string> origins;  // in the fixed order of all origins
    std::string module;                // may be empty
};

// Nothing when the line breaks the form or names an unknown origin or module.
std::optional<FirstLine> parseFirstLine(const std::string& utf8);
std::string renderFirstLine(const FirstLine& line);
// Origins of both, in the fixed order; the module of the first, else of the second.
FirstLine joinFirstLines(const FirstLine& into, const FirstLine& more);
// The line as it fits the description box on one line: the program reads the
// kind and the origins from the first line alone, and the origins matter more
// than the module, so a line too wide loses its module. Nothing when even the
// kind and the origins are too wide.
std::optional<std::string> fittedFirstLine(const FirstLine& line, const std::function<bool(const std::string&)>& fits);
