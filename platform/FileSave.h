#pragma once
// Saving a whole file as an editor must: the bytes go to the file the name
// leads to, through symbolic links; that file keeps its owner, permissions
// and every hard-linked name; and a failure never leaves it half-written.
#include <filesystem>
#include <string_view>

// Throws FileError "Cannot create file <path>", also for a file nobody may
// write (its permission bits say so even to root).
void saveFileContents(const std::filesystem::path& path, std::string_view bytes);
