#pragma once
// Adds one command at the end of the base file; the file is never rewritten.
// Other copies of the program may append at the same time: each append takes
// the base's lock, and the duplicate test and the end of the file are those
// found under it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A name the file can hold: a CR, an LF or a byte 26 in it would break the
// header line or hide every later command.
bool isStorableName(std::string_view name);

// Writes "[name]" and the description lines, each ended by CR LF, so that
// the loader reads back exactly this entry. Lines that are empty or a lone
// CR (the description field's empty line) are skipped. False, with nothing
// written, when the file already names the command (another copy of the
// program added it meanwhile). Throws FileError. The caller checks the name
// with isStorableName first.
bool appendCommand(const std::filesystem::path& path, std::string_view name,
                   const std::vector<std::string>& description);
