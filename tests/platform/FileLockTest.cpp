// The lock copies of the program take before they change a shared file, and
// the append made under it. Two real processes: TwoCopiesTest.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "FileFaults.h"
#include "FileLock.h"
#include "ScratchDir.h"

namespace {

using namespace std::chrono_literals;

std::optional<FileFault> lockFault(const std::string& path, std::chrono::milliseconds wait) {
    return faultOf([&] { const FileLock lock(path, wait); });
}

TEST(FileLock, IsHeldByOneHolderAtATime) {
    ScratchDir dir;
    dir.write("base.tnw", "");
    std::optional<FileLock> first(std::in_place, dir.path("base.tnw"));
    EXPECT_EQ(lockFault(dir.path("base.tnw"), 50ms), FileFault::Busy);
    std::thread release([&] {
        std::this_thread::sleep_for(100ms);
        first.reset();
    });
    EXPECT_EQ(lockFault(dir.path("base.tnw"), FileLock::kWait), std::nullopt);  // waits for the release
    release.join();
    EXPECT_EQ(lockFault(dir.path("no-folder/base.tnw"), 50ms), FileFault::Lock);
}

TEST(AppendUnderLock, WritesWhatTheComposerMakesOfTheBytesThere) {
    ScratchDir dir;
    const std::string path = dir.path("f.txt");
    const struct {
        std::string before;
        std::optional<FileTail> tail;
        std::string after;
    } cases[] = {
        {"old\r\n", FileTail{5, "new\r\n"}, "old\r\nnew\r\n"},
        {"old\x1A\x1A tail", FileTail{3, "\r\nnew"}, "old\r\nnew"},   // a tail written over
        {"old\x1A", FileTail{3, "\r\nnew line"}, "old\r\nnew line"},  // and past its end
        {"old", FileTail{99, "+"}, "old+"},                           // never beyond the end
        {"old", std::nullopt, "old"},
    };
    for (const auto& c : cases) {
        dir.write("f.txt", c.before);
        std::string seen;
        const bool written = appendUnderLock(path, 100, [&](const std::string& current) {
            seen = current;
            return c.tail;
        });
        EXPECT_EQ(written, c.tail.has_value());
        EXPECT_EQ(seen, c.before);
        EXPECT_EQ(dir.read("f.txt"), c.after) << testing::PrintToString(c.before);
    }
}

// What another copy appends while this one waits for the lock is there when it reads.
TEST(AppendUnderLock, GoesOnFromTheEndAsItIsOnceTheLockIsHeld) {
    ScratchDir dir;
    const std::string path = dir.path("base.tnw");
    dir.write("base.tnw", "[a]\r\n");
    std::optional<FileLock> other(std::in_place, path);
    std::thread append([&] {
        appendUnderLock(path, 100, [](const std::string& current) { return FileTail{current.size(), "[c]\r\n"}; });
    });
    std::this_thread::sleep_for(50ms);
    dir.write("base.tnw", "[a]\r\n[b]\r\n");
    other.reset();
    append.join();
    EXPECT_EQ(dir.read("base.tnw"), "[a]\r\n[b]\r\n[c]\r\n");
}

}  // namespace
