#pragma once
// Reads a base file into the table, from an empty table up.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "CommandBase.h"
#include "TextReader.h"

// Far beyond any base of commands; a longer file is no base to load.
constexpr std::uint64_t kBaseFileLimit = 64 << 20;

// Called before every line is read, so the window can let events run.
using LineHook = std::function<void()>;

// Throws FileError when the file cannot be read; the table then holds
// what was loaded before the failure.
void loadBaseFile(CommandBase& base, const std::filesystem::path& path, const LineHook& beforeLine = {});
void loadBase(CommandBase& base, TextReader& reader, const LineHook& beforeLine = {});
// A base read by the same rules from bytes already in memory.
CommandBase baseFromBytes(std::string_view bytes);
