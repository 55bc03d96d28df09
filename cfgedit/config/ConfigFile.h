#pragma once
// A config file as the editor opens and saves it: whatever file the player
// picks, saved where its links lead; a pipe or a device is no config, and an
// endless or huge file is never read whole. Failures the framework names
// ("Cannot open file %s", "Cannot create file %s", "Text exceeds memo
// capacity") show in its words.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The question to ask before opening a config far larger than configs are;
// nothing for the rest.
std::optional<std::string> largeConfigQuestion(const std::filesystem::path& path);

// Throws FileError.
std::string readConfigFile(const std::filesystem::path& path);
void saveConfigFile(const std::filesystem::path& path, std::string_view bytes);
