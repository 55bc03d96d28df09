#pragma once
// Saving a whole file: the new bytes go to a file of their own beside it
// (a name no other save shares), onto the disk, and then in its place in one
// step, so a reader or a failure never meets a half-written file. The file
// saved over keeps its owner, permissions and every hard-linked name.
#include <filesystem>
#include <string_view>

enum class FollowLinks {
    Yes,             // a file the user picked: saved where its links lead, made there if missing
    ToExistingFile,  // the program's own files: a link to nothing is reported, not followed
};

// Throws FileError: Save (the file is as it was; also for a file nobody may
// write, whatever root may do) or DanglingLink. A save that finds the file
// already holding these bytes, written by another copy of the program
// meanwhile, has succeeded.
void saveWholeFile(const std::filesystem::path& path, std::string_view bytes, FollowLinks links);
