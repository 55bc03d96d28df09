/*
 * Tests how the loader turns Windows-1251 bytes into command entries. It covers a table of file
 * grammars, growth past a 16-bit count, entry references that survive a reload, the callback run
 * before each line, and a failed open. Entries are numbered from 1 and compared as (name, tip)
 * pairs.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BaseFixture.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Walks entries 1 through baseCount inclusive, since numbering starts at 1.
Entries entriesOf(const CommandBase& base) {
    Entries out;
    for (int i = 1; i <= base.baseCount(); ++i) out.emplace_back(base.entry(i).cmd, base.entry(i).tip);
    return out;
}

struct GrammarCase {
    const char* what;
    std::string file;
    Entries expected;
};

class LoaderGrammar : public testing::TestWithParam<GrammarCase> {};

TEST_P(LoaderGrammar, LoadsTheEntriesTheFileDescribes) {
    EXPECT_EQ(entriesOf(baseOf(GetParam().file)), GetParam().expected) << GetParam().what;
}

// A header is a line that starts with "[" and ends with "]". Only CR ends a line, so "[a]\nx\n[b]"
// is one header whose name runs to the last bracket, while "[a]\nx\n" ends in LF and is no header.
// Each description line is stored with CRLF.
INSTANTIATE_TEST_SUITE_P(
    Lines, LoaderGrammar,
    testing::Values(
        GrammarCase{"empty file", "", {}},
        GrammarCase{"blanks and tabs removed from the name",
                    "[cg fov]\r\nx\r\n[\t+ attack \t]\r\n",
                    {{"cgfov", "x\r\n"}, {"+attack", ""}}},
        GrammarCase{"brackets: empty name, inner bracket kept", "[]\r\n[a]b]\r\n", {{"", ""}, {"a]b", ""}}},
        GrammarCase{"trailing blank: broken header dropped, its lines go to the entry before",
                    "[a]\r\n1\r\n[b] \r\n2\r\n",
                    {{"a", "1\r\n2\r\n"}}},
        GrammarCase{"leading blank: a description line", "[a]\r\n [b]\r\n", {{"a", " [b]\r\n"}}},
        GrammarCase{
            "blanks-only line kept, empty line dropped", "[a]\r\nx\r\n   \r\n\r\ny\r\n", {{"a", "x\r\n   \r\ny\r\n"}}},
        GrammarCase{"same name twice gives two entries",
                    "[a]\r\n1\r\n[A]\r\n[a]\r\n2\r\n",
                    {{"a", "1\r\n"}, {"A", ""}, {"a", "2\r\n"}}},
        GrammarCase{"lone LF is an ordinary character", "[a]\nx\n[b]", {{"a]\nx\n[b", ""}}},
        GrammarCase{"LF-only file without brackets holds nothing", "[a]\nx\n", {}},
        GrammarCase{"a lone CR ends a line", "[a]\rx\r\r[b]", {{"a", "x\r\n"}, {"b", ""}}},
        GrammarCase{"byte 26 ends the file", "[a]\r\nx\x1A\r\n[b]\r\n", {{"a", "x\r\n"}}},
        GrammarCase{"lines before the first header belong to nobody", "lost\r\n[lost]x\r\n[a]\r\ny", {{"a", "y\r\n"}}},
        GrammarCase{
            "Cyrillic bytes kept as they are", "[жжж]\r\nОписание\r\n", {{w1251("жжж"), w1251("Описание\r\n")}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Loader, TheTableGrowsWithTheFile) {
    std::string file;
    for (int i = 1; i <= 70000; ++i) file += "[c" + std::to_string(i) + "]\r\nd" + std::to_string(i) + "\r\n";
    const CommandBase base = baseOf(file);
    // 70000 entries exceed 65535, the largest 16-bit count.
    ASSERT_EQ(base.baseCount(), 70000);  // past what a 16-bit count holds
    EXPECT_EQ(base.entry(1001).cmd, "c1001");
    EXPECT_EQ(base.entry(70000).tip, "d70000\r\n");
}

TEST(Loader, EntriesReadBeforeAReloadStayValid) {
    CommandBase base;
    TextReader small("[a]\r\nx\r\n");
    loadBase(base, small);
    // first refers into the table. The reload refills the same slot, so the reference then reads
    // "n0".
    const baseType& first = base.entry(1);
    std::string many;
    for (int i = 0; i < 5000; ++i) many += "[n" + std::to_string(i) + "]\r\n";
    TextReader large(many);
    loadBase(base, large);
    EXPECT_EQ(first.cmd, "n0");  // the same slot, refilled, not freed
}

TEST(Loader, ReloadStartsFromAnEmptyTable) {
    CommandBase base;
    TextReader longer("[a]\r\n[b]\r\n[c]\r\n");
    loadBase(base, longer);
    TextReader shorter("[x]\r\n");
    loadBase(base, shorter);
    ASSERT_EQ(base.baseCount(), 1);
    EXPECT_EQ(base.entry(1).cmd, "x");
}

TEST(Loader, LetsEventsRunBeforeEveryLineEvenInAnEmptyFile) {
    // One call per line read, and one even for an empty file. "[a]\r\n\r\nx" holds three lines,
    // while a final CRLF does not start another.
    for (auto [file, lines] : {std::pair{"", 1}, {"[a]\r\n\r\nx", 3}, {"[a]\r\n", 1}}) {
        CommandBase base;
        TextReader reader{file};
        int calls = 0;
        loadBase(base, reader, [&] { ++calls; });
        EXPECT_EQ(calls, lines) << file;
    }
}

TEST(Loader, MissingFileRaisesTheOpenErrorAndLeavesTheTableEmpty) {
    ScratchDir dir;
    dir.write("base.tnw", "[a]\r\n");
    CommandBase base;
    loadBaseFile(base, dir.path("base.tnw"));
    ASSERT_EQ(base.baseCount(), 1);
    const std::string missing = dir.path("none.tnw");
    try {
        loadBaseFile(base, missing);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), w1251("Не могу открыть файл ") + missing);
    }
    // A failed open also empties the table left by the earlier load.
    EXPECT_EQ(base.baseCount(), 0);
}

}  // namespace
