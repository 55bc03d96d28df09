#pragma once
// The program keeps its own paths (its folder, cfg.tnw, the auto-load path)
// as Windows-1251 text like all its text. A path the user picks in a dialog
// may hold any character, so files are opened by std::filesystem::path.
#include <filesystem>
#include <string>
#include <string_view>

std::filesystem::path nativePath(std::string_view cp1251Path);
// The path as Windows-1251 text, for messages: characters it lacks become '?'.
std::string pathText(const std::filesystem::path& path);
