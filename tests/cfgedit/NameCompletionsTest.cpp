/*
 * Checks that NameCompletions, built from a command base, lists each name once with the summary of
 * its last entry, orders the names as the main window does, and that startingWith matches a prefix
 * regardless of case and returns positions into items(). The helper namesAt turns those positions
 * back into names, so each prefix case can be compared with a plain list of strings.
 */
#include <gtest/gtest.h>

#include "CheckBase.h"
#include "Cp1251.h"
#include "lookup/NameCompletions.h"

namespace {

using Names = std::vector<std::string>;

// Looks up each position from startingWith in items(); operator[] does no bounds check, so every
// position must be below items().size().
Names namesAt(const NameCompletions& names, const std::vector<std::size_t>& positions) {
    Names out;
    for (std::size_t at : positions) out.push_back(names.items()[at].name);
    return out;
}

TEST(NameCompletions, EachNameOnceWithItsSummary) {
    // A user's own entries have no kind line; a name given twice shows its last entry.
    const CommandBase base = baseFromText(
        "[cg_fov]\nПеременная · Quake 3 1.32 · cgame\nУгол обзора.\nПо умолчанию: 90\n"
        "[CG_draw2d]\nРисовать интерфейс.\n"
        "[Cg_Fov]\nМоё описание.\n"
        "[+attack]\nКоманда · Quake 3 1.32 · клиент\n"
        "[bind]\n");
    const NameCompletions names(base);
    std::vector<std::pair<std::string, std::string>> items;
    // Summaries are held as Windows-1251 bytes, so they are converted to UTF-8 before being
    // compared with the literals below.
    for (const CompletionItem& item : names.items()) items.emplace_back(item.name, cp1251::toUtf8(item.summary));
    // The three spellings of cg_fov collapse into one item carrying the last spelling, Cg_Fov, and
    // its description. An entry with only a kind line, like +attack, or with nothing, like bind,
    // gets an empty summary.
    EXPECT_EQ(items,
              (std::vector<std::pair<std::string, std::string>>{
                  {"+attack", ""}, {"bind", ""}, {"CG_draw2d", "Рисовать интерфейс."}, {"Cg_Fov", "Моё описание."}}));
    // Matching ignores case: "cg_" finds CG_draw2d and Cg_Fov.
    EXPECT_EQ(namesAt(names, names.startingWith("cg_")), (Names{"CG_draw2d", "Cg_Fov"}));
    EXPECT_EQ(names.startingWith("").size(), 4u);
    EXPECT_TRUE(names.startingWith("x").empty());
}

// The main window puts "_" before letters and does not count "-", where the
// bytes of the upper-cased names would do neither.
TEST(NameCompletions, InTheMainWindowsOrderWhereTheBytesDisagree) {
    // The names are given out of order, so the sort itself must put "+" first, place cg_draw2d and
    // cg_fov before cgaz, and file -attack as if it were "attack", after addbot.
    const CommandBase base = baseFromText("[cgaz]\n[-attack]\n[cg_fov]\n[bind]\n[addbot]\n[+attack]\n[cg_draw2d]\n");
    const NameCompletions names(base);
    Names all;
    for (const CompletionItem& item : names.items()) all.push_back(item.name);
    EXPECT_EQ(all, (Names{"+attack", "addbot", "-attack", "bind", "cg_draw2d", "cg_fov", "cgaz"}));

    struct Case {
        const char* prefix;
        Names found;
    };
    // "CG" finds the lower-case names; "a" finds addbot but not -attack, and "-" finds -attack, so
    // a skipped dash still counts when matching a prefix.
    for (const Case& c :
         {Case{"CG", {"cg_draw2d", "cg_fov", "cgaz"}}, Case{"a", {"addbot"}}, Case{"-", {"-attack"}}, Case{"", all}})
        EXPECT_EQ(namesAt(names, names.startingWith(c.prefix)), c.found) << c.prefix;
}

}  // namespace
