// The check of whole configs: the exact findings each small config gives, and
// the variables it leaves changed from their defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckBase.h"
#include "ConfigCheck.h"
#include "Cp1251.h"
#include "TestFiles.h"

namespace {

// A finding cut down to comparable fields, with its message turned into UTF-8 so the cases can be
// written as readable text.
struct Expected {
    FindingKind kind;
    int line;
    int column;
    std::string message;  // UTF-8

    bool operator==(const Expected&) const = default;
};

// Lets gtest print a mismatched finding in full.
std::ostream& operator<<(std::ostream& out, const Expected& e) {
    return out << "{kind " << static_cast<int>(e.kind) << ", " << e.line << ":" << e.column << ", \"" << e.message
               << "\"}";
}

// Runs the whole check against checkBase and keeps the findings in the order checkConfig gives
// them.
std::vector<Expected> findingsOf(const std::string& utf8Config) {
    std::vector<Expected> found;
    for (const Finding& f : checkConfig(checkBase(), w1251(utf8Config)).findings)
        found.push_back({f.kind, f.line, f.column, cp1251::toUtf8(f.message)});
    return found;
}

struct CheckCase {
    const char* what;
    std::string config;  // UTF-8
    std::vector<Expected> findings;
};

using K = FindingKind;

TEST(ConfigCheck, EachKindOfFindingAtItsPlace) {
    // Columns are 1-based byte positions: in "seta cg_fov 200" the value starts at 13. A repeat is
    // reported at the first setting, naming the later line. A bind's quoted command is checked
    // too, so r_picmip 3 inside quotes is reported at column 9, while the same command followed by
    // vid_restart is not.
    const CheckCase cases[] = {
        {"a clean config",
         "seta cg_fov 110\r\nbind mouse1 +attack\r\n// a comment\r\nr_picmip 2; vid_restart\r\nname \"^1Вася\"",
         {}},
        {"a script that switches between two values",
         "set z1 \"cg_fov 90; set z vstr z2\"\r\nset z2 \"cg_fov 110; set z vstr z1\"\r\nset z vstr z1\r\n"
         "bind q vstr z",
         {}},
        {"unknown command near a known one",
         "cg_fvo 100",
         {{K::UnknownName, 1, 1, "cg_fvo: такого имени нет в базе; возможно, вы имели в виду cg_fov"}}},
        {"unknown command far from all",
         "bind x frobnicate",
         {{K::UnknownName, 1, 8, "frobnicate: такого имени нет в базе"}}},
        {"misspelt variable of a set command",
         "seta r_picmpi 0; vid_restart",
         {{K::UnknownName, 1, 6, "r_picmpi: такой переменной нет в базе; возможно, вы имели в виду r_picmip"}}},
        {"variable set twice",
         "seta cg_fov 100\r\nseta cg_fov 110",
         {{K::SetTwice, 1, 6, "cg_fov задаётся снова в строке 2: это значение не действует"}}},
        {"a name that looks like the message's own placeholder",
         "set %1 \"echo a\"\r\nset %1 \"echo b\"\r\nvstr %1",
         {{K::SetTwice, 1, 5, "%1 задаётся снова в строке 2: это значение не действует"}}},
        {"a value read between two settings is no repeat",
         "set say1 \"echo a\"\r\nvstr say1\r\nset say1 \"echo b\"\r\ncg_fov\r\ncg_fov 100\r\ncg_fov",
         {}},
        {"key bound twice, names compared as the engine does",
         "bind MOUSE1 +attack\r\nbind mouse1 +zoom\r\nbind 0x61 +attack\r\nbind a +zoom",
         {{K::BoundTwice, 1, 6, "MOUSE1: клавиша назначается снова в строке 2, это назначение пропадёт"},
          {K::BoundTwice, 3, 6, "0x61: клавиша назначается снова в строке 4, это назначение пропадёт"}}},
        {"unbind between two binds",
         "bind x +attack\r\nunbind x\r\nbind x +zoom\r\nbind y +zoom\r\nunbindall\r\nbind y +attack",
         {}},
        {"key the engine does not know, and a capital letter",
         "bind MOUSE9 +attack\r\nbind a +attack\r\nbind A +zoom",
         {{K::BadKey, 1, 6, "клавиши «MOUSE9» нет в игре: bind её не примет"},
          {K::BadKey, 3, 6, "клавиша «A»: Quake 3 1.32 нажимает только строчные буквы — пишите «a»"}}},
        {"value out of range", "seta cg_fov 200", {{K::BadValue, 1, 13, "cg_fov: значение 200 вне диапазона 1–160"}}},
        {"value below a lower bound", "sensitivity -2", {{K::BadValue, 1, 13, "sensitivity: значение -2 меньше 0"}}},
        {"value not among the values",
         "r_mode 12\r\nbind m r_mode -1\r\nbind n r_mode 11",
         {{K::BadValue, 1, 8, "r_mode: значения «12» нет среди допустимых: -1, 0–11"}}},
        {"a value of a form the list admits", "seta cg_fragSound sound/frag.wav", {}},
        {"not a number for a numeric variable",
         "seta cg_fov wide\r\nseta r_mode auto",
         {{K::BadValue, 1, 13, "cg_fov: значение «wide» — не число"},
          {K::BadValue, 2, 13, "r_mode: значение «auto» — не число"}}},
        {"bits the description does not have",
         "set dmflags 24\r\nset dmflags 64",
         {{K::SetTwice, 1, 5, "dmflags задаётся снова в строке 2: это значение не действует"},
          {K::BadValue, 2, 13, "dmflags: в значении 64 есть биты, которых нет в описании: допустимы 8, 16, 32"}}},
        {"cheat-protected variable",
         "seta cg_thirdperson 1",
         {{K::NoEffect, 1, 6,
           "cg_thirdperson действует только при sv_cheats 1: на обычном сервере значение не изменится"}}},
        {"start-up-only and read-only variables",
         "set fs_game osp\r\nset version 1",
         {{K::NoEffect, 1, 5, "fs_game задаётся только из командной строки (+set): в конфиге не действует"},
          {K::NoEffect, 2, 5, "version только для чтения: в конфиге не действует"}}},
        {"latched variable, also inside a bind",
         "seta r_picmip 0\r\nbind p \"r_picmip 3\"\r\nbind o \"r_picmip 4; vid_restart\"",
         {{K::Latched, 1, 6,
           "r_picmip: новое значение вступит в силу после vid_restart или при следующем запуске игры"},
          {K::Latched, 2, 9,
           "r_picmip: новое значение вступит в силу после vid_restart или при следующем запуске игры"}}},
        {"semicolon inside a comment",
         "// wide fov; cg_fov 100",
         {{K::CommentSplit, 1, 12, "«;» внутри комментария: Quake 3 1.32 выполнит текст после неё как команду"}}},
        {"vstr of a variable the config never sets",
         "bind x vstr zoomin",
         {{K::VstrUnset, 1, 13, "vstr zoomin: этот конфиг не задаёт zoomin, значение должно прийти из другого места"}}},
        {"vstr chain that loops",
         "set a \"echo 1; vstr b\"\r\nset b \"vstr a\"\r\nbind x vstr a",
         {{K::VstrLoop, 2, 8, "vstr зацикливается: a -> b -> a"}}},
        {"a value that resets the next link first is no loop",
         "set a \"vstr b\"\r\nset b \"set a echo; vstr a\"\r\nbind x vstr a",
         {}},
        {"arguments the engine refuses",
         "seta name Mr Pink\r\nvstr\r\nbind",
         {{K::Usage, 1, 1,
           "seta: значение из нескольких слов — Quake 3 1.32 команду не выполнит; возьмите значение в кавычки"},
          {K::Usage, 2, 1, "vstr: не хватает аргументов, команда ничего не сделает"},
          {K::Usage, 3, 1, "bind: не хватает аргументов, команда ничего не сделает"}}},
    };
    // Whole vectors are compared, so an extra, missing or reordered finding fails the case.
    for (const CheckCase& c : cases) EXPECT_EQ(findingsOf(c.config), c.findings) << c.what;
}

// "echo " plus 1100 x's is 1105 bytes. The cut falls at byte 1024, and bytes 1025 to 1105 (81 x's)
// run as a command of their own, which gives the unknown name.
TEST(ConfigCheck, LimitsOfTheEngineBuffer) {
    const std::string longCommand = "echo " + std::string(1100, 'x');
    EXPECT_EQ(findingsOf(longCommand),
              (std::vector<Expected>{{K::LongCommand, 1, 1024,
                                      "команда длиннее 1023 байт: Quake 3 1.32 режет её здесь, теряет этот знак и "
                                      "выполняет остаток отдельно"},
                                     {K::UnknownName, 1, 1025, std::string(81, 'x') + ": такого имени нет в базе"}}));

    // Comment lines are cut at exactly 16383 bytes, the largest size that gives no finding.
    std::string large;
    while (large.size() < 16383) large += "// padding\r\n";
    large.resize(16383);
    EXPECT_TRUE(findingsOf(large).empty()) << "16383 bytes and the closing line break fit";
    // One more byte reaches 16384: only TooLarge is reported, at 1:1, and no line-level check
    // runs.
    large += "/";
    EXPECT_EQ(findingsOf(large),
              (std::vector<Expected>{{K::TooLarge, 1, 1,
                                      "конфиг занимает 16384 байт: Quake 3 1.32 выполняет конфиги не длиннее 16383 "
                                      "байт, этот он не выполнит"}}));
}

TEST(ConfigCheck, ChangedListsWhatDiffersFromTheDefaults) {
    const ConfigReport report = checkConfig(
        checkBase(), w1251("seta cg_fov 110\r\nseta r_picmip 1\r\nseta sensitivity 3\r\nreset sensitivity\r\n"
                           "toggle cg_thirdperson\r\nname \"Вася\"\r\nr_mode 3.0\r\nbind x \"cg_fov 50\"\r\n"
                           "set myscript \"cg_fov 60\"\r\nseta cg_fov 120"));
    // Only the value is turned into UTF-8; the name and the default are compared as checkConfig
    // gives them.
    struct Row {
        std::string name, value, defaultValue;
        int line;
        bool operator==(const Row&) const = default;
    };
    // In this config the rows come out in the order of their lines: 5, 6, 10.
    std::vector<Row> rows;
    for (const ChangedValue& c : report.changed)
        rows.push_back({c.name, cp1251::toUtf8(c.value), c.defaultValue, c.line});
    EXPECT_EQ(rows,
              (std::vector<Row>{
                  {"cg_thirdperson", "1", "0", 5}, {"name", "Вася", "UnnamedPlayer", 6}, {"cg_fov", "120", "90", 10}}))
        << "equal numbers are no change; binds and scripts do not count";
}

}  // namespace
