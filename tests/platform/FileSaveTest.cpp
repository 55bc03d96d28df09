// Saving a whole file. Links, owners, permissions and hard links of configs
// are covered through the editor's Save (ConfigFilesTest).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileFaults.h"
#include "FileRead.h"
#include "FileSave.h"
#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<FileFault> saveFault(const fs::path& path, std::string_view bytes, FollowLinks links) {
    return faultOf([&] { saveWholeFile(path, bytes, links); });
}

TEST(SaveWholeFile, ReplacesTheWholeFileAndLeavesNothingBeside) {
    ScratchDir dir;
    dir.write("f.txt", "a much longer old content");
    saveWholeFile(dir.path("f.txt"), "new", FollowLinks::Yes);
    EXPECT_EQ(dir.read("f.txt"), "new");
    saveWholeFile(dir.path("g.txt"), "made", FollowLinks::ToExistingFile);
    EXPECT_EQ(dir.read("g.txt"), "made");
    EXPECT_EQ(namesIn(dir.path("")), (std::vector<std::string>{"f.txt", "g.txt"}));
    EXPECT_EQ(saveFault(dir.path("no/such/folder.txt"), "x", FollowLinks::Yes), FileFault::Save);
}

// Another copy of the program may have saved the same bytes meanwhile; what
// matters is that the file holds them.
TEST(SaveWholeFile, AFileThatAlreadyHoldsTheBytesIsSaved) {
    ScratchDir dir;
    dir.write("f.txt", "same");
    fs::permissions(dir.path("f.txt"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(saveFault(dir.path("f.txt"), "same", FollowLinks::Yes), std::nullopt);
    EXPECT_EQ(saveFault(dir.path("f.txt"), "other", FollowLinks::Yes), FileFault::Save);
    EXPECT_EQ(dir.read("f.txt"), "same");
    fs::permissions(dir.path("f.txt"), fs::perms::owner_write, fs::perm_options::add);
}

#ifndef _WIN32
TEST(SaveWholeFile, TheProgramsOwnFilesAreNeverMadeWhereALinkToNothingLeads) {
    ScratchDir dir;
    fs::create_directories(dir.path("data"));
    fs::create_directories(dir.path("elsewhere"));
    fs::create_symlink("../elsewhere/base.tnw", dir.path("data/base.tnw"));
    EXPECT_EQ(saveFault(dir.path("data/base.tnw"), "[a]\r\n", FollowLinks::ToExistingFile), FileFault::DanglingLink);
    EXPECT_EQ(namesIn(dir.path("elsewhere")), std::vector<std::string>{});
    EXPECT_EQ(namesIn(dir.path("data")), std::vector<std::string>{"base.tnw"});
    EXPECT_TRUE(fs::is_symlink(dir.path("data/base.tnw")));

    // A link to a file that is there is the user's own doing, and is followed.
    dir.write("elsewhere/base.tnw", "old");
    saveWholeFile(dir.path("data/base.tnw"), "new", FollowLinks::ToExistingFile);
    EXPECT_EQ(dir.read("elsewhere/base.tnw"), "new");
    EXPECT_TRUE(fs::is_symlink(dir.path("data/base.tnw")));

    // A file the user picked is made where its link leads.
    fs::create_symlink("../elsewhere/new.cfg", dir.path("data/new.cfg"));
    saveWholeFile(dir.path("data/new.cfg"), "cfg", FollowLinks::Yes);
    EXPECT_EQ(dir.read("elsewhere/new.cfg"), "cfg");
}
#endif

}  // namespace
