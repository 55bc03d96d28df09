/*
 * Tests TextReader, TextWriter and the whole-file helpers together. The reader splits on CR LF or
 * a lone CR, keeps LF inside a line and stops at a 0x1A byte; the writer appends lines ending in
 * CR LF and puts the file back if an exception leaves its scope. Failures throw FileError with the
 * framework's English text, and folder names with letters outside Windows-1251 work.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "FilePath.h"
#include "FileSave.h"
#include "ScratchDir.h"
#include "TextFile.h"

namespace {

using Lines = std::vector<std::string>;

// readLine runs before the first atEnd check, so empty bytes still give one empty line.
Lines linesOf(std::string_view bytes) {
    TextReader reader(TextReader::FromBytes{}, bytes);
    Lines lines;
    do lines.push_back(reader.readLine());
    while (!reader.atEnd());
    return lines;
}

// A final CR LF adds no empty line, but "a\r\r\nb" gives a, an empty line and b, since the lone CR
// ends a and the CR LF ends the empty one; nothing after 0x1A is read.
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
    // Six bytes: the reader stops at 0x1A and never sees z, while readFileContents returns all
    // six.
    dir.write("f.txt", std::string("x\r\ny\x1Az", 6));
    TextReader reader(dir.path("f.txt"));
    EXPECT_EQ(reader.readLine(), "x");
    EXPECT_EQ(reader.readLine(), "y");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(readFileContents(dir.path("f.txt")), std::string("x\r\ny\x1Az", 6));
}

// writeLine ends the line with CR LF and write adds nothing.
TEST(TextWriter, AppendsWithCrLf) {
    ScratchDir dir;
    dir.write("f.txt", "old\r\n");
    TextWriter w(dir.path("f.txt"));
    w.writeLine("new");
    w.write("raw");
    w.close();
    EXPECT_EQ(dir.read("f.txt"), "old\r\nnew\r\nraw");
}

// The 12-byte file ends in 0x1A bytes and a tail; after the throw it must hold exactly those bytes
// again, although a 100000-byte line was passed to writeLine.
TEST(TextWriter, AppendLeftByAnExceptionPutsTheFileBack) {
    ScratchDir dir;
    const std::string before("old\r\n\x1A\x1A tail", 12);
    dir.write("f.txt", before);
    EXPECT_THROW(
        {
            TextWriter w(dir.path("f.txt"));
            w.writeLine(std::string(100000, 'x'));
            throw std::runtime_error("the rest of the entry failed");
        },
        std::runtime_error);
    EXPECT_EQ(dir.read("f.txt"), before);
}

// Reading and appending report Cannot open file, the whole-file save Cannot create file, each
// followed by the path.
TEST(TextFiles, FailuresCarryTheFrameworkMessages) {
    ScratchDir dir;
    const std::string nowhere = dir.path("no/such/file.txt");
    // Gives "no error" when the action throws no FileError, so the mismatch shows in the
    // expectation.
    const auto messageOf = [](auto&& action) {
        try {
            action();
        } catch (const FileError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf([&] { TextReader r(nowhere); }), "Cannot open file " + nowhere);
    EXPECT_EQ(messageOf([&] { TextWriter w(nowhere); }), "Cannot open file " + nowhere);
    EXPECT_EQ(messageOf([&] { readFileContents(nowhere); }), "Cannot open file " + nowhere);
    EXPECT_EQ(messageOf([&] { saveFileContents(nowhere, "x"); }), "Cannot create file " + nowhere);
    EXPECT_FALSE(fileExists(nowhere));
    EXPECT_FALSE(fileExists(dir.path("")));  // a folder is no file
}

TEST(TextFiles, WholeFileSaveReplacesTheWholeFile) {
    ScratchDir dir;
    dir.write("f.txt", "a much longer old content");
    saveFileContents(dir.path("f.txt"), "new");
    EXPECT_EQ(dir.read("f.txt"), "new");
    // No f.txt.tmp~ may be left beside the saved file.
    EXPECT_FALSE(fileExists(dir.path("f.txt.tmp~")));
}

}  // namespace

// Cyrillic letters are Windows-1251's own; Greek ones it lacks.
TEST(TextFiles, WorkInAFolderWithAnyLetters) {
    ScratchDir dir;
    const std::filesystem::path folder =
        std::filesystem::path(dir.path("")) / std::filesystem::path(u8"Конфиги Ελληνικά");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::filesystem::path file = folder / std::filesystem::path(u8"база.tnw");

    saveFileContents(file, "a\r\n");
    // The temporary writer is destroyed at the end of the statement, and the read below expects
    // its line already in the file.
    TextWriter(file).writeLine("b");
    EXPECT_TRUE(fileExists(file));
    EXPECT_EQ(readFileContents(file), "a\r\nb\r\n");
    TextReader reader(file);
    EXPECT_EQ(reader.readLine(), "a");
    try {
        TextReader missing(folder / "none.tnw");
        ADD_FAILURE() << "a missing file opened";
    } catch (const FileError& e) {
        EXPECT_EQ(e.what(), "Cannot open file " + pathText(folder / "none.tnw"));
        // Greek letters have no Windows-1251 form, so the message shows them as eight question
        // marks while the Cyrillic letters stay.
        EXPECT_NE(std::string(e.what()).find(w1251("Конфиги ????????")), std::string::npos) << e.what();
    }
}
