/*
 * Checks how dataFiles chooses its paths. They lie beside the program when that folder holds the
 * base or nothing is installed; otherwise they lie in the user's data and config folders. The
 * shipped settings are read until the user's own exist, and the user's files stay separate even
 * when the data folder resolves to the shipped one.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "DataFiles.h"
#include "FileRead.h"
#include "FileSave.h"
#include "InstalledTree.h"
#include "TestFiles.h"

namespace {

TEST(DataFiles, PortableWhenTheProgramsFolderHoldsTheBase) {
    ProgramDirFixture dir;
    dir.write("base.tnw", "[a]\r\n");
    const DataFiles& files = dataFiles();
    EXPECT_TRUE(files.portable());
    EXPECT_EQ(files.base, dir.path("base.tnw"));
    EXPECT_EQ(files.settings, dir.path("cfg.tnw"));
    // In portable mode, settings are read from and written to the same path.
    EXPECT_EQ(files.settingsToRead(), dir.path("cfg.tnw"));
    // Finding out that the folder may be written leaves nothing behind.
    EXPECT_EQ(QDir(QString::fromStdString(dir.path(""))).entryList(QDir::Files), QStringList{"base.tnw"});
}

TEST(DataFiles, WithNothingInstalledTheBaseIsExpectedBesideTheProgram) {
    ProgramDirFixture dir;
    EXPECT_TRUE(dataFiles().portable());
    EXPECT_EQ(dataFiles().base, dir.path("base.tnw"));
}

TEST(DataFiles, InstalledKeepsTheUsersFilesInTheUsersFolders) {
    InstalledTree tree;
    tree.ship("base.tnw", "[a]\r\n");
    const DataFiles& files = dataFiles();
    ASSERT_FALSE(files.portable());
    EXPECT_EQ(files.shippedBase, tree.shipped("base.tnw"));
    EXPECT_EQ(files.base, tree.userData("base.tnw"));
    EXPECT_EQ(files.settings, tree.userConfig("cfg.tnw"));
    // Until the user's config file exists, settings are read from the shipped copy.
    EXPECT_EQ(files.settingsToRead(), tree.shipped("cfg.tnw"));
    QDir().mkpath(QString::fromStdString(tree.userConfig("")));
    // Once the user's settings file exists, it becomes the one that is read.
    saveWholeFile(files.settings, "mine", FollowLinks::ToExistingFile);
    EXPECT_EQ(files.settingsToRead(), tree.userConfig("cfg.tnw"));
}

TEST(DataFiles, TheUsersFilesStayApartWhenTheUsersDataFolderIsTheShippedOne) {
    InstalledTree tree;
    tree.ship("base.tnw", "[a]\r\n");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(tree.shipped("..")));
    const DataFiles& files = dataFiles();
    ASSERT_FALSE(files.portable());
    // weakly_canonical resolves the ".." in XDG_DATA_HOME, so the paths compare by location. The
    // base lands in a user folder under the shipped one.
    EXPECT_EQ(std::filesystem::weakly_canonical(files.base),
              std::filesystem::weakly_canonical(tree.shipped("user/base.tnw")));
    EXPECT_EQ(files.settings, tree.userConfig("cfg.tnw"));
}

}  // namespace
