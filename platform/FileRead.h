#pragma once
// Reading a whole file, with a bound: only a regular file is read (a pipe or
// a device could block or never end), and never more than the caller allows.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "NativeFile.h"

// The file's bytes. Throws FileError: Open (missing, unreadable, a folder),
// NotAFile, TooLarge (with the length found) or Read.
std::string readRegularFile(const std::filesystem::path& path, std::uint64_t limit);
// The same for a file already opened from `path`.
std::string readRegularFile(NativeFile& file, const std::filesystem::path& path, std::uint64_t limit);

// The length of a regular file, found without opening it; nothing for a
// missing file, a folder, a pipe or a device.
std::optional<std::uint64_t> regularFileSize(const std::filesystem::path& path);

bool fileExists(const std::filesystem::path& path);
