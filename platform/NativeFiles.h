#pragma once
// The few file calls that differ between POSIX and Windows.
#include <cstdio>
#include <filesystem>

// fopen for any path (the wide-character open on Windows); nullptr on failure.
std::FILE* openPath(const std::filesystem::path& path, const char* mode);
// Flushes the stream and has the system put its bytes on the disk.
bool flushToDisk(std::FILE* file);
// Gives `to` the owner and group of `from`; true when they are now the same.
bool copyOwner(const std::filesystem::path& from, const std::filesystem::path& to);
