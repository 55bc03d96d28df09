#pragma once
// Files are opened by std::filesystem::path, so a path may hold any
// character; the program's texts are Windows-1251, so a path is shown as such.
#include <filesystem>
#include <string>

// The path as Windows-1251 text, for messages: characters it lacks become '?'.
std::string pathText(const std::filesystem::path& path);
