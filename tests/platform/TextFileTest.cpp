#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "ScratchDir.h"
#include "TextFile.h"

namespace {

using Lines = std::vector<std::string>;

Lines linesOf(std::string_view bytes) {
    TextReader reader(TextReader::FromBytes{}, bytes);
    Lines lines;
    do lines.push_back(reader.readLine());
    while (!reader.atEnd());
    return lines;
}

TEST(TextReader, LineRules) {
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\nb\n", {"a\nb\n"}},
        {"a\r\n\nb", {"a", "\nb"}},
        {"a\r\nb\x1A\r\nc", {"a", "b"}},
        {"\x1A"
         "abc",
         {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(linesOf(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST(TextReader, ReadsFilesByTheSameRules) {
    ScratchDir dir;
    dir.write("f.txt", std::string("x\r\ny\x1Az", 6));
    TextReader reader(dir.path("f.txt"));
    EXPECT_EQ(reader.readLine(), "x");
    EXPECT_EQ(reader.readLine(), "y");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(readFileBytes(dir.path("f.txt")), std::string("x\r\ny\x1Az", 6));
}

TEST(TextWriter, AppendsAndRewritesWithCrLf) {
    ScratchDir dir;
    dir.write("f.txt", "old\r\n");
    {
        TextWriter w(dir.path("f.txt"), WriteMode::Append);
        w.writeLine("new");
        w.write("raw");
        w.close();
    }
    EXPECT_EQ(dir.read("f.txt"), "old\r\nnew\r\nraw");
    TextWriter w(dir.path("f.txt"), WriteMode::Rewrite);
    w.writeLine("only");
    w.close();
    EXPECT_EQ(dir.read("f.txt"), "only\r\n");
}

TEST(TextWriter, AppendLeftByAnExceptionPutsTheFileBack) {
    ScratchDir dir;
    const std::string before("old\r\n\x1A\x1A tail", 12);
    dir.write("f.txt", before);
    EXPECT_THROW(
        {
            TextWriter w(dir.path("f.txt"), WriteMode::Append);
            w.writeLine(std::string(100000, 'x'));
            throw std::runtime_error("the rest of the entry failed");
        },
        std::runtime_error);
    EXPECT_EQ(dir.read("f.txt"), before);
}

TEST(TextFiles, FailuresCarryTheFrameworkMessages) {
    ScratchDir dir;
    const std::string nowhere = dir.path("no/such/file.txt");
    const auto messageOf = [](auto&& action) {
        try {
            action();
        } catch (const FileError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf([&] { TextReader r(nowhere); }), "Cannot open file " + nowhere);
    EXPECT_EQ(messageOf([&] { TextWriter w(nowhere, WriteMode::Append); }), "Cannot open file " + nowhere);
    EXPECT_EQ(messageOf([&] { TextWriter w(nowhere, WriteMode::Rewrite); }), "Cannot create file " + nowhere);
    EXPECT_EQ(messageOf([&] { readFileBytes(nowhere); }), "Cannot open file " + nowhere);
    EXPECT_EQ(messageOf([&] { writeFileAtomically(nowhere, "x"); }), "Cannot create file " + nowhere);
    EXPECT_FALSE(fileExists(nowhere));
    EXPECT_FALSE(fileExists(dir.path("")));  // a folder is no file
}

TEST(TextFiles, AtomicWriteReplacesTheWholeFile) {
    ScratchDir dir;
    dir.write("f.txt", "a much longer old content");
    writeFileAtomically(dir.path("f.txt"), "new");
    EXPECT_EQ(dir.read("f.txt"), "new");
    EXPECT_FALSE(fileExists(dir.path("f.txt.tmp~")));
}

}  // namespace

TEST(TextFiles, WorkInAFolderWithCyrillicLetters) {
    ScratchDir dir;
    const std::string folderUtf8 = dir.path("Конфиги");
    ASSERT_TRUE(std::filesystem::create_directory(std::u8string(folderUtf8.begin(), folderUtf8.end())));
    const std::string file = w1251(folderUtf8 + "/база.tnw");

    writeFileAtomically(file, "a\r\n");
    TextWriter(file, WriteMode::Append).writeLine("b");
    EXPECT_TRUE(fileExists(file));
    EXPECT_EQ(readFileBytes(file), "a\r\nb\r\n");
}
