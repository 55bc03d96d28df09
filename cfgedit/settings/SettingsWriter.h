#pragma once
// Writing the settings file: the eleven lines, each ended by CR LF.
#include <filesystem>
#include <string>

#include "EditorSettings.h"

std::string formatSettings(const EditorSettings& settings);
// Replaces the file only once the new one is complete; throws FileError, in
// the framework's words where it has them. The settings file is the
// program's own: a link there that leads nowhere is reported, not followed.
void writeSettingsFile(const std::filesystem::path& path, const EditorSettings& settings);
