// Two copies of the program at work on the same files at the same time: a
// second user session, a script, a second start while the first still runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BaseFixture.h"
#include "ChildProcess.h"
#include "FileRead.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCopy = COPY_OF_PROGRAM;

// Runs the two copies at once and gives their exit statuses.
std::vector<int> together(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    ChildProcess one(kCopy, first), two(kCopy, second);
    return {one.wait(), two.wait()};
}

std::vector<std::string> temporaryFilesIn(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().ends_with(".tmp~")) found.push_back(entry.path().filename().string());
    return found;
}

TEST(TwoCopies, AppendingAtOnceKeepEveryCommandOnce) {
    ScratchDir dir;
    dir.write("base.tnw", "[a]\r\nA\r\n");
    // n50 to n99 both try to add: the one that comes second finds it there.
    EXPECT_EQ(together({"append", dir.path("base.tnw"), "0", "100"}, {"append", dir.path("base.tnw"), "50", "100"}),
              (std::vector<int>{0, 0}));

    CommandBase base;
    loadBaseFile(base, dir.path("base.tnw"));
    std::map<std::string, int> times;
    for (int i = 1; i <= base.baseCount(); ++i) {
        ++times[base.entry(i).cmd];
        EXPECT_EQ(base.entry(i).tip, i == 1 ? "A\r\n" : "copy\r\n") << base.entry(i).cmd;
    }
    EXPECT_EQ(base.baseCount(), 151);
    for (int i = 0; i < 150; ++i) EXPECT_EQ(times["n" + std::to_string(i)], 1) << "n" << i;
}

// Both make the same new files, one after another: each save must succeed.
TEST(TwoCopies, SavingTheSameNewFilesAtOnceBothSucceed) {
    ScratchDir dir;
    EXPECT_EQ(together({"save", dir.path(""), "200"}, {"save", dir.path(""), "200"}), (std::vector<int>{0, 0}));
    for (int i = 0; i < 200; ++i) EXPECT_EQ(dir.read(std::to_string(i) + ".tnw"), "Courier New\r\n10\r\n") << i;
    EXPECT_EQ(temporaryFilesIn(dir.path("")), std::vector<std::string>{});
}

TEST(TwoCopies, FirstStartsAtOnceBothSucceed) {
    const std::string shipped = "[a]\r\nA\r\n[b]\r\nB\r\n";
    for (int round = 0; round < 5; ++round) {
        ScratchDir dir;
        dir.write("shipped.tnw", shipped);
        const std::vector<std::string> start = {"first-start", dir.path("shipped.tnw"), dir.path("base.tnw"),
                                                dir.path("origin.tnw")};
        EXPECT_EQ(together(start, start), (std::vector<int>{0, 0})) << "round " << round;
        EXPECT_EQ(dir.read("base.tnw"), shipped);
        EXPECT_EQ(dir.read("origin.tnw"), shipped);
        EXPECT_EQ(temporaryFilesIn(dir.path("")), std::vector<std::string>{});
    }
}

}  // namespace
