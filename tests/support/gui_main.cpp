// GoogleTest main for suites that drive real widgets on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The user's own folders are scratch ones, so no test sees or leaves a
    // base or settings of the real user.
    const QTemporaryDir userFolders;
    qputenv("XDG_DATA_HOME", (userFolders.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (userFolders.path() + "/config").toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
