// The engine's reading of a config: where commands end, what the arguments
// are, and where each stands in the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigReader.h"
#include "TestFiles.h"

namespace {

using Commands = std::vector<std::vector<std::string>>;

// Flattens a read config into each command's argument texts, dropping offsets, quoting and notes,
// so a case can be written as nested string lists.
Commands argsOf(const ConfigText& read) {
    Commands commands;
    for (const ConfigCommand& command : read.commands) {
        commands.emplace_back();
        for (const ConfigArg& arg : command.args) commands.back().emplace_back(arg.text);
    }
    return commands;
}

// One splitting case: the text is written in UTF-8 and converted to Windows-1251 before it is
// read, and commands is the expected split, converted the same way.
struct SplitCase {
    const char* what;
    std::string text;   // UTF-8
    Commands commands;  // UTF-8
};

TEST(ConfigReader, SplitsAsTheEngineDoes) {
    const SplitCase cases[] = {
        {"lines and semicolons",
         "seta a 1\r\nseta b 2;seta c 3\nd",
         {{"seta", "a", "1"}, {"seta", "b", "2"}, {"seta", "c", "3"}, {"d"}}},
        {"semicolon in quotes", "bind x \"say a; b\"; echo c", {{"bind", "x", "say a; b"}, {"echo", "c"}}},
        {"semicolon in a comment", "// a; echo b", {{"echo", "b"}}},
        {"comment after arguments", "cg_fov 90//wide; echo x", {{"cg_fov", "90"}, {"echo", "x"}}},
        {"unclosed quote ends at the line end", "say \"a; b\r\necho c", {{"say", "a; b"}, {"echo", "c"}}},
        {"tabs", "seta\tcg_fov\t\t100", {{"seta", "cg_fov", "100"}}},
        {"block comment", "echo /* a ; */ b", {{"echo"}, {"*/", "b"}}},
        {"block comment within a line", "echo a/*b*/c", {{"echo", "a", "c"}}},
        {"quote inside a word", "say a\"b c\"d", {{"say", "a", "b c", "d"}}},
        {"Cyrillic outside quotes separates", "say Привет all", {{"say", "all"}}},
        {"Cyrillic inside quotes stays", "name \"Вася\"", {{"name", "Вася"}}},
        {"empty quotes are an argument", "bind x \"\"", {{"bind", "x", ""}}},
        {"a NUL byte ends the text", std::string("echo a\0echo b", 13), {{"echo", "a"}}},
        {"blank lines and comments only", "\r\n  \t\r\n// x\r\n/* y */", {}},
    };
    for (const SplitCase& c : cases) {
        Commands expected;
        for (const auto& command : c.commands) {
            expected.emplace_back();
            // The expected arguments go through the same conversion as the text, so both sides of
            // the comparison hold single-byte Windows-1251 strings.
            for (const auto& arg : command) expected.back().push_back(w1251(arg));
        }
        EXPECT_EQ(argsOf(readConfig(w1251(c.text))), expected) << c.what;
    }
}

TEST(ConfigReader, ArgumentsKnowTheirPlace) {
    const std::string text = "bind x \"say a\"; echo  b";
    const ConfigText read = readConfig(text);
    ASSERT_EQ(read.commands.size(), 2u);
    const auto& bind = read.commands[0].args;
    // In this text the quote is at offset 7, so the quoted argument's offset of 8 points at its
    // first character, not the quote. The b of echo's argument sits at 22, after the two blanks.
    EXPECT_EQ(bind[2].offset, 8u);
    EXPECT_TRUE(bind[2].quoted);
    EXPECT_EQ(text.substr(bind[2].offset, bind[2].text.size()), "say a");
    EXPECT_EQ(read.commands[1].args[1].offset, 22u);
    EXPECT_FALSE(read.commands[1].args[1].quoted);

    struct Place {
        int line, column;
        bool operator==(const Place&) const = default;
    };
    std::vector<Place> places;
    for (const ConfigCommand& command : readConfig("a\r\n  b; c\rd\n\n\t\"e\"").commands)
        places.push_back({command.line, command.column});
    EXPECT_EQ(places, (std::vector<Place>{{1, 1}, {2, 3}, {2, 6}, {3, 1}, {5, 3}}));
}

TEST(ConfigReader, NotesWhatTheBufferDoesUnexpectedly) {
    // Offsets 6 and 26 are the semicolons inside the two // comments. The one inside "1;2" is
    // quoted, not commented, and gives no note.
    const ConfigText comment = readConfig("// fov; cg_fov 100 // more; x\r\nseta a \"1;2\" // ok");
    ASSERT_EQ(comment.notes.size(), 2u);
    EXPECT_EQ(comment.notes[0].kind, SplitNote::Kind::SemicolonInComment);
    EXPECT_EQ(comment.notes[0].offset, 6u);
    EXPECT_EQ(comment.notes[1].offset, 26u);

    // 1023 bytes run, the 1024th is lost, the rest is a command of its own.
    const std::string text = "echo " + std::string(1018, 'x') + "Zecho y";
    // "echo " plus 1018 x's is exactly 1023 bytes, so Z at offset 1023 is the dropped byte and the
    // first command keeps all 1018 x's.
    const ConfigText cut = readConfig(text);
    ASSERT_EQ(cut.notes.size(), 1u);
    EXPECT_EQ(cut.notes[0].kind, SplitNote::Kind::LongCommandCut);
    EXPECT_EQ(cut.notes[0].offset, 1023u);
    ASSERT_EQ(cut.commands.size(), 2u);
    EXPECT_EQ(cut.commands[0].args[1].text.size(), 1018u);
    EXPECT_EQ(cut.commands[1].args[0].text, "echo");

    // Here the 1024th byte is a semicolon that ends the command, so nothing is cut.
    EXPECT_TRUE(readConfig("echo " + std::string(1018, 'x') + ";echo y").notes.empty()) << "exactly 1023 bytes";
}

}  // namespace
