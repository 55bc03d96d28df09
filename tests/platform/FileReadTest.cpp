// Reading a whole file: the bytes as they are, and never a wait or an
// endless read on what is no regular file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FileFaults.h"
#include "FileRead.h"
#include "ScratchDir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

TEST(ReadRegularFile, GivesEveryByteUpToTheBound) {
    ScratchDir dir;
    const std::string bytes("x\r\ny\x1Az\0", 7);
    dir.write("f.txt", bytes);
    EXPECT_EQ(readRegularFile(dir.path("f.txt"), bytes.size()), bytes);
    try {
        readRegularFile(dir.path("f.txt"), bytes.size() - 1);
        ADD_FAILURE() << "read past its bound";
    } catch (const FileError& e) {
        EXPECT_EQ(e.fault(), FileFault::TooLarge);
        EXPECT_EQ(e.size(), bytes.size());
    }
    EXPECT_EQ(regularFileSize(dir.path("f.txt")), bytes.size());
}

TEST(ReadRegularFile, WhatIsNoRegularFileIsRefusedAtOnce) {
    ScratchDir dir;
    const struct {
        std::string path;
        FileFault fault;
    } cases[] = {
        {dir.path("missing.cfg"), FileFault::Open},
        {dir.path(""), FileFault::Open},  // a folder fails to open, as on Windows
#ifndef _WIN32
        {dir.path("pipe.cfg"), FileFault::NotAFile},  // nobody writes it: opening it must not wait
        {"/dev/zero", FileFault::NotAFile},           // endless
#endif
    };
#ifndef _WIN32
    ASSERT_EQ(::mkfifo(dir.path("pipe.cfg").c_str(), 0600), 0);
#endif
    for (const auto& c : cases) {
        EXPECT_EQ(faultOf([&] { readRegularFile(c.path, 1 << 20); }), c.fault) << c.path;
        EXPECT_FALSE(regularFileSize(c.path)) << c.path;
        EXPECT_FALSE(fileExists(c.path)) << c.path;
    }
}

}  // namespace
