#pragma once
// Config texts the way players write them, for the benchmarks: commands,
// quoted values, binds and comments, Windows-1251 with CR LF.
#include <string>

// Lines of one statement each.
std::string benchConfig(int lines);
// Lines of exactly chars characters each: statements joined by "; ", as in a
// script squeezed onto one line.
std::string benchLongLines(int lines, int chars);
