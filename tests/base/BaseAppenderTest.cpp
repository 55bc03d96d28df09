/*
 * Tests appending a command to a base file on disk. Each call adds a CRLF header "[name]" and
 * description lines at the end, and the result must load back through the loader. The cases cover
 * the line break before the header, byte 26 near the end, lines that would read as headers or
 * break the file, names already present, and a missing file.
 */
#include <gtest/gtest.h>

#include "BaseAppender.h"
#include "BaseFixture.h"

namespace {

class Appender : public testing::Test {
protected:
    std::string path() const { return dir.path("base.tnw"); }
    // Writes before to the file, appends one command, and returns the whole file's bytes.
    std::string appendTo(const std::string& before, const std::string& name, const std::vector<std::string>& lines) {
        dir.write("base.tnw", before);
        appendCommand(path(), name, lines);
        return dir.read("base.tnw");
    }
    CommandBase reload() const {
        CommandBase base;
        loadBaseFile(base, path());
        return base;
    }
    ScratchDir dir;
};

TEST_F(Appender, ZoomExampleGivesTheExactBytesAndLoadsBack) {
    const std::string before = "[a]\r\ntext\r\n";
    EXPECT_EQ(appendTo(before, "+zoom", {"a", "b"}), before + "\r\n[+zoom]\r\na\r\nb\r\n");
    const CommandBase base = reload();
    ASSERT_EQ(base.baseCount(), 2);
    EXPECT_EQ(base.entry(2).cmd, "+zoom");
    EXPECT_EQ(base.entry(2).tip, "a\r\nb\r\n");
}

// A non-empty file gets its last line ended, and then an empty line before the header, unless the
// last line is already empty. A blanks-only line is not empty, so "[a]\r\n \r\n" still gets the
// extra break.
TEST_F(Appender, LineBreakBeforeTheHeaderDependsOnTheLastLine) {
    const struct {
        std::string before, expected;
    } cases[] = {
        {"", "[n]\r\n"},
        {"[a]\r\n\r\n", "[a]\r\n\r\n[n]\r\n"},
        {"[a]\r\nno break", "[a]\r\nno break\r\n[n]\r\n"},
        {"[a]\r\n \r\n", "[a]\r\n \r\n\r\n[n]\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(appendTo(c.before, "n", {}), c.expected) << c.before;
}

TEST_F(Appender, Byte26AmongTheLastBytesIsWrittenOver) {
    // Here byte 26 lies 201 bytes before the end, beyond the tail the appender checks, so it
    // stays. The loader then stops at it and sees only [a].
    const std::string farBack = std::string("[a]\r\n\x1A", 6) + std::string(200, 'x');
    const struct {
        std::string before, expected;
        int loaded;  // entries the loader sees afterwards
    } cases[] = {
        {"\x1A", "[n]\r\n", 1},
        {"[a]\r\nt\r\n\x1A", "[a]\r\nt\r\n\r\n[n]\r\n", 2},
        {"[a]\r\nt\x1A", "[a]\r\nt\r\n[n]\r\n", 2},
        {"[a]\r\n\r\n\x1A\r\n\x1A tail", "[a]\r\n\r\n[n]\r\n", 2},  // from the first one on
        {farBack, farBack + "\r\n[n]\r\n", 1},                      // further back than the runtime looks
    };
    for (const auto& c : cases) {
        EXPECT_EQ(appendTo(c.before, "n", {}), c.expected) << testing::PrintToString(c.before);
        EXPECT_EQ(reload().baseCount(), c.loaded) << testing::PrintToString(c.before);
    }
}

TEST_F(Appender, NameIsWrittenUnchangedAndTheLoaderRemovesItsBlanks) {
    // The appender writes the name as given, and the loader strips the blank, giving "Mycmd".
    EXPECT_EQ(appendTo("", "My cmd", {}), "[My cmd]\r\n");
    EXPECT_EQ(reload().entry(1).cmd, "Mycmd");
}

TEST_F(Appender, DescriptionLinesThatWouldBreakTheFileStayDescription) {
    // Lines starting with "[" get a leading blank so they load as description. Empty and lone-CR
    // lines are dropped, an embedded CRLF splits into two lines, and byte 26 is removed.
    const std::vector<std::string> lines = {"[looks like a header]", "",          "\r",  "[broken",
                                            "two\r\nparts",          "ctrl\x1Az", "last"};
    EXPECT_EQ(appendTo("", "n", lines),
              "[n]\r\n [looks like a header]\r\n [broken\r\ntwo\r\nparts\r\nctrlz\r\nlast\r\n");
    const CommandBase base = reload();
    ASSERT_EQ(base.baseCount(), 1);
    EXPECT_EQ(base.entry(1).tip, " [looks like a header]\r\n [broken\r\ntwo\r\nparts\r\nctrlz\r\nlast\r\n");
}

TEST_F(Appender, CommandsAppendedAfterOneAnotherAllLoad) {
    dir.write("base.tnw", "");
    appendCommand(path(), "a", {"x"});
    appendCommand(path(), "b", {"[y]"});
    appendCommand(path(), "c", {});
    const CommandBase base = reload();
    ASSERT_EQ(base.baseCount(), 3);
    EXPECT_EQ(base.entry(3).cmd, "c");
}

// Another copy of the program may have added it since this one loaded the base.
TEST_F(Appender, ANameTheFileHoldsByNowIsNotAddedTwice) {
    const std::string before = "[a]\r\n[CG_Fov]\r\nx\r\n";
    dir.write("base.tnw", before);
    // The check ignores case, so "cg_fov" matches "[CG_Fov]": false is returned and the file stays
    // as it was. "cg_fovx" is a new name.
    EXPECT_FALSE(appendCommand(path(), "cg_fov", {"mine"}));
    EXPECT_EQ(dir.read("base.tnw"), before);
    EXPECT_TRUE(appendCommand(path(), "cg_fovx", {}));
}

TEST(AppenderName, RefusesLineBreaksAndEndOfFile) {
    for (std::string_view bad : {"a\rb", "a\nb", "a\x1A", "\r"}) EXPECT_FALSE(isStorableName(bad)) << bad;
    // The empty name is storable, since "[]" loads as an entry with an empty name.
    for (std::string_view good : {"+zoom", "a]b", "[x", "with blank", ""}) EXPECT_TRUE(isStorableName(good)) << good;
}

TEST_F(Appender, MissingFileIsAnErrorAndNothingIsCreated) {
    // The appender throws FileError for a missing base and does not create it.
    EXPECT_THROW(appendCommand(path(), "n", {"x"}), FileError);
    EXPECT_FALSE(fileExists(path()));
}

}  // namespace
