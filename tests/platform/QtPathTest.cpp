/*
 * Checks that a dialog-style QString path with Greek and accented letters becomes a
 * std::filesystem path that opens the same file and turns back into an identical QString.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FileRead.h"
#include "QtPath.h"

namespace {

TEST(QtPath, APathFromADialogKeepsEveryCharacter) {
    QTemporaryDir dir;
    const QString folder = dir.path() + QString::fromUtf8("/Ελληνικά");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString name = folder + QString::fromUtf8("/café.cfg");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("seta a 1");
    file.close();

    const std::filesystem::path path = pathFromQString(name);
    EXPECT_EQ(readRegularFile(path, 100), "seta a 1");
    EXPECT_EQ(pathToQString(path), name);
}

}  // namespace
