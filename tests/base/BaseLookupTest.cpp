/*
 * Tests lookups over a loaded base. They cover prefix and substring name search ignoring case,
 * Cyrillic in Windows-1251 included, the tip of an exact name taken from its last entry,
 * description search, existence checks, and walks that survive a reload run from the callback.
 * They also check the list-box sort order.
 */
#include <gtest/gtest.h>

#include "BaseFixture.h"
#include "BaseLookup.h"
#include "NameOrder.h"

namespace {

using Names = std::vector<std::string>;

// cg_fov appears twice so the last-entry rule shows, and [cg] has an empty tip.
const char* const kBase =
    "[cg_fov]\r\nУгол обзора. Fov fov FOV.\r\n"
    "[CG_DRAWFPS]\r\nСчётчик кадров.\r\n"
    "[cg]\r\n"
    "[zoomfov]\r\nУгол при зуме.\r\n"
    "[Привет]\r\nпервый\r\n"
    "[cg_fov]\r\nвторой cg_fov\r\n";

TEST(FindCommands, ByStartAndByInclusionIgnoringCase) {
    const CommandBase base = baseOf(kBase);
    // Names come in base order, with duplicates kept.
    EXPECT_EQ(findCommands(base, "cg_", MatchMode::Start).names, (Names{"cg_fov", "CG_DRAWFPS", "cg_fov"}));
    EXPECT_EQ(findCommands(base, "FoV", MatchMode::Include).names, (Names{"cg_fov", "zoomfov", "cg_fov"}));
    EXPECT_EQ(findCommands(base, "fov", MatchMode::Start).names, Names{});
    EXPECT_EQ(findCommands(base, w1251("пРИ"), MatchMode::Start).names, Names{w1251("Привет")});
    EXPECT_EQ(findCommands(base, "cg_fov_longer", MatchMode::Start).names, Names{});
}

TEST(FindCommands, ExactNameGivesTheDescriptionOfItsLastEntry) {
    const CommandBase base = baseOf(kBase);
    EXPECT_EQ(findCommands(base, "CG_FOV", MatchMode::Start).tip, w1251("второй cg_fov\r\n"));
    // An exact match with an empty description gives "", which differs from no tip at all for a
    // partial match.
    EXPECT_EQ(findCommands(base, "cg", MatchMode::Include).tip, "");
    EXPECT_FALSE(findCommands(base, "cg_f", MatchMode::Start).tip);
}

TEST(TipOf, TakesTheLastEntryOfThatNameInAnyCase) {
    const CommandBase base = baseOf(kBase);
    EXPECT_EQ(tipOf(base, "Cg_Fov"), w1251("второй cg_fov\r\n"));
    EXPECT_EQ(tipOf(base, w1251("ПРИВЕТ")), w1251("первый\r\n"));
    EXPECT_FALSE(tipOf(base, "nothing"));
}

TEST(SearchTips, ListsEveryMatchingEntryOnceIgnoringCaseCyrillicToo) {
    const CommandBase base = baseOf(kBase);
    // Each entry is listed once, however many hits its description holds.
    EXPECT_EQ(searchTips(base, "fov"), (Names{"cg_fov", "cg_fov"}));  // three hits in the first, one entry
    EXPECT_EQ(searchTips(base, w1251("УГОЛ")), (Names{"cg_fov", "zoomfov"}));
    EXPECT_EQ(searchTips(base, w1251("Кадров.")), Names{"CG_DRAWFPS"});
}

TEST(SearchTips, FindsNothingAcrossLinesOrLongerThanEveryDescription) {
    const CommandBase base = baseOf("[a]\r\nfirst\r\nsecond\r\n");
    // A query cannot match across the line break between description lines.
    EXPECT_EQ(searchTips(base, "first second"), Names{});
    EXPECT_EQ(searchTips(base, "firstsecond"), Names{});
    EXPECT_EQ(searchTips(base, std::string(100, 'x')), Names{});
}

TEST(CommandExists, IgnoresCaseAndKnowsTheEmptyName) {
    const CommandBase base = baseOf(kBase);
    EXPECT_TRUE(commandExists(base, "ZOOMFOV"));
    EXPECT_TRUE(commandExists(base, w1251("пРиВеТ")));
    EXPECT_FALSE(commandExists(base, "zoom"));
    EXPECT_FALSE(commandExists(base, ""));
    EXPECT_TRUE(commandExists(baseOf("[]\r\n"), ""));
}

TEST(Walks, SurviveABaseReloadedByAnEventBetweenEntries) {
    CommandBase base = baseOf("[a]\r\nword\r\n[b]\r\nword\r\n[c]\r\nword\r\n");
    int calls = 0;
    // The second callback reloads a one-entry base. The walks must stop at the new end: searchTips
    // finds only "a", and commandExists does not find "c".
    const auto reloadSmaller = [&] {
        if (++calls != 2) return;
        TextReader reader("[z]\r\nword\r\n");
        loadBase(base, reader);
    };
    EXPECT_EQ(searchTips(base, "word", reloadSmaller), Names{"a"});
    calls = 0;
    base = baseOf("[a]\r\n[b]\r\n[c]\r\n");
    EXPECT_FALSE(commandExists(base, "c", reloadSmaller));
}

TEST(NameOrder, SortsAsThePlatformsSortedListBox) {
    const struct {
        Names given, sorted;
    } cases[] = {
        {{"gamedate", "g_gametype", "g2", "g+"}, {"g+", "g_gametype", "g2", "gamedate"}},  // symbols, digits, letters
        {{"cg_fov", "ABD", "CG", "abc", "cg", "z", "cg"}, {"abc", "ABD", "CG", "cg", "cg", "cg_fov", "z"}},
        {{"attack2", "-attack", "+attack", "attack"},
         {"+attack", "-attack", "attack", "attack2"}},  // '-' does not count
        {{w1251("ж"), w1251("Ё"), "z", w1251("а"), w1251("е"), w1251("ёж")},
         {"z", w1251("а"), w1251("е"), w1251("Ё"), w1251("ёж"), w1251("ж")}},
    };
    for (const auto& c : cases) {
        Names names = c.given;
        sortNames(names);
        EXPECT_EQ(names, c.sorted);
    }
}

}  // namespace
