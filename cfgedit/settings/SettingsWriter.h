#pragma once
// Writing the settings file: the eleven lines, each ended by CR LF.
#include <filesystem>
#include <string>

#include "EditorSettings.h"

std::string formatSettings(const EditorSettings& settings);
// Replaces the file only once the new one is complete; throws FileError.
void writeSettingsFile(const std::filesystem::path& path, const EditorSettings& settings);
