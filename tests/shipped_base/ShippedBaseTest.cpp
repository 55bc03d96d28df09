// The command base we ship, read with the program's own loader.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "BaseLoader.h"
#include "BaseLookup.h"
#include "Cp1251.h"
#include "EntryCheck.h"
#include "EntryFacts.h"
#include "FactsTables.h"
#include "FirstLine.h"
#include "NameMentions.h"
#include "ValueCheck.h"

namespace {

// Tip text is held in CP1251, so the kind-line prefixes and the default label are converted once
// here before being searched for.
const std::string kCommand = cp1251::fromUtf8("Команда · ");
const std::string kVariable = cp1251::fromUtf8("Переменная · ");
const std::string kDefault = cp1251::fromUtf8("По умолчанию");

class ShippedBase : public ::testing::Test {
protected:
    // The base is loaded once for the whole suite into a static that every test only reads.
    static void SetUpTestSuite() { loadBaseFile(base, SHIPPED_BASE); }

    // Ends at the first CRLF; a tip with no CRLF gives find npos, and substr then returns the
    // whole tip.
    static std::string firstLine(const baseType& e) { return e.tip.substr(0, e.tip.find("\r\n")); }

    static int countOrigin(const std::string& origin) {
        int n = 0;
        // Entries are numbered 1..baseCount inclusive. An entry naming several origins on its
        // first line counts once for each of them.
        for (int i = 1; i <= base.baseCount(); ++i) n += firstLine(base.entry(i)).find(origin) != std::string::npos;
        return n;
    }

    // Linear, exact, case-sensitive search. On a miss it records a failure and returns a static
    // empty entry, so the caller can go on and fail on its own checks.
    static const baseType& named(const char* name) {
        for (int i = 1; i <= base.baseCount(); ++i)
            if (base.entry(i).cmd == name) return base.entry(i);
        ADD_FAILURE() << "no entry " << name;
        static const baseType none;
        return none;
    }

    static CommandBase base;
};

CommandBase ShippedBase::base;

// The key filter's characters, and "-" for the release half of a "+" command.
bool allowedName(const std::string& name) {
    // An empty name is refused. Otherwise only ASCII letters, digits, '+', '-' and '_' are
    // accepted, so any Cyrillic or space fails.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return c == '+' || c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
               (c >= 'a' && c <= 'z');
    });
}

// Only CRLF-terminated lines are returned; text after the last CRLF is dropped, so "a\r\nb" gives
// just {"a"}.
std::vector<std::string> utf8Lines(const std::string& tip) {
    std::vector<std::string> lines;
    for (size_t from = 0, end; (end = tip.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(cp1251::toUtf8(tip.substr(from, end - from)));
    return lines;
}

bool hasCyrillic(const std::string& text) {
    // In CP1251, bytes 0xC0 to 0xFF are Cyrillic letters. The cast avoids a negative char, which
    // would never compare at or above 0xC0.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xC0; });
}

}  // namespace

TEST_F(ShippedBase, KnowsWhatPlayersConfigsHold) {
    // The base size must stay between 1500 and 2200 entries.
    EXPECT_GE(base.baseCount(), 1500);
    EXPECT_LE(base.baseCount(), 2200);
    // Names the game writes into every q3config.cfg, the ports' favourites,
    // and whole families of the mods.
    std::vector<std::string> names = {"g_spAwards",
                                      "g_spVideos",
                                      "cg_stereoSeparation",
                                      "cg_cameraOrbitDelay",
                                      "ui_bigFont",
                                      "ui_smallFont",
                                      "r_primitives",
                                      "r_lodCurveError",
                                      "s_mixPreStep",
                                      "cl_anonymous",
                                      "-attack",
                                      "-zoom",
                                      "togglemenu",
                                      "r_fbo",
                                      "r_renderScale",
                                      "com_maxfpsUnfocused",
                                      "cl_aviFrameRate",
                                      "s_useOpenAL",
                                      "cg_lagHax",
                                      "cg_weaponConfig_rl",
                                      "mvw_DM",
                                      "unpause",
                                      "statsred",
                                      "df_chs2_Info1",
                                      "vote_allow_map"};
    // Real names the config check once called unknown, and names of older
    // builds that players' configs still carry.
    for (const char* name :
         {"r_noportals", "in_keyboardDebug", "cl_punkbuster", "sv_punkbuster", "com_blindlyLoadDLLs", "r_showsky",
          "cl_nodelta", "r_nocull", "s_compression", "ch_drawHealthMeters", "ch_shortScoreboard", "df_cl_respawnMsec",
          "df_noTargetPrint", "in_joystickThreshold", "r_GLlibCoolDownMsec", "r_bloom2_threshold", "r_bloom2_cap"})
        names.push_back(name);
    // Numbered families are added by range, e.g. server1 to server16.
    for (int i = 1; i <= 16; ++i) names.push_back("server" + std::to_string(i));
    for (int i = 1; i <= 5; ++i) names.push_back("g_spScores" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) names.push_back("server_motd" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) names.push_back("df_chs2_Info" + std::to_string(i));
    // tipOf is truthy only when the base has an entry for the name.
    for (const std::string& name : names) EXPECT_TRUE(tipOf(base, name)) << name;
}

TEST_F(ShippedBase, NamesAreUniqueAndTypeable) {
    std::set<std::string> seen;
    for (int i = 1; i <= base.baseCount(); ++i) {
        const std::string& name = base.entry(i).cmd;
        EXPECT_TRUE(allowedName(name)) << name;
        // Names are compared upper-cased, so two names differing only in case count as a
        // duplicate.
        EXPECT_TRUE(seen.insert(cp1251::upper(name)).second) << "twice: " << name;
    }
}

TEST_F(ShippedBase, EveryDescriptionSaysKindOriginAndDefault) {
    for (int i = 1; i <= base.baseCount(); ++i) {
        const baseType& e = base.entry(i);
        const std::string first = firstLine(e);
        SCOPED_TRACE(e.cmd);
        EXPECT_TRUE(hasCyrillic(e.tip));
        // rfind at position 0 is a starts-with test on the kind prefix.
        const bool variable = first.rfind(kVariable, 0) == 0;
        EXPECT_TRUE(variable || first.rfind(kCommand, 0) == 0) << cp1251::toUtf8(first);
        // The kind line stays whole, however many origins it names.
        EXPECT_FALSE(readEntryFacts(e.tip).origins.empty()) << cp1251::toUtf8(first);
        if (variable) {
            // The default label must start a line after the first, since it is searched for right
            // after a CRLF.
            EXPECT_NE(e.tip.find("\r\n" + kDefault), std::string::npos);
        }
    }
}

TEST_F(ShippedBase, HoldsMostCommandsOfTheGameItsPortsAndItsMods) {
    // Lower bounds per origin; an entry shared by several origins adds to each count.
    EXPECT_GE(countOrigin("Quake 3 1.32"), 550);
    EXPECT_GE(countOrigin("Team Arena"), 60);
    EXPECT_GE(countOrigin("ioquake3"), 150);
    EXPECT_GE(countOrigin("Quake3e"), 180);
    EXPECT_GE(countOrigin("OSP"), 300);
    EXPECT_GE(countOrigin("CPMA"), 170);
    EXPECT_GE(countOrigin("Defrag"), 250);
    EXPECT_GE(countOrigin("CNQ3"), 130);
}

// CNQ3's names ride along in configs players also use with other engines; the
// config check reads no CNQ3 game, but the entries tell CNQ3's own facts.
TEST_F(ShippedBase, KnowsTheNamesOfCnq3) {
    // The first list must name CNQ3 alone; the second list need only include it among other
    // origins.
    const auto origins = [](const char* name) { return readEntryFacts(named(name).tip).origins; };
    for (const char* name : {"m_speed", "m_accel", "r_width", "r_height", "r_msaa", "r_brightness", "r_mapBrightness",
                             "cl_matchAlerts", "s_autoMute", "con_colBG", "con_colHL", "dlpak", "searchconsole"})
        EXPECT_EQ(origins(name), std::vector{Origin::Cnq3}) << name;
    for (const char* name : {"in_minimize", "r_mode", "com_maxfps", "help", "cl_allowDownload"}) {
        const auto list = origins(name);
        EXPECT_NE(std::find(list.begin(), list.end(), Origin::Cnq3), list.end()) << name;
    }

    struct Case {
        const char* name;
        const char* defaultValue;
        std::vector<const char*> accepted;
        std::vector<const char*> refused;
    };
    // Each case reads the block whose origins are exactly CNQ3. For example, com_maxfps must
    // default to 125 there, accept 250 and refuse 0 and 333.
    for (const Case& c : {Case{"com_maxfps", "125", {"250"}, {"0", "333"}}, Case{"r_mode", "0", {"2"}, {"-1", "3"}},
                          Case{"cl_allowDownload", "1", {"-1"}, {"2"}}, Case{"r_picmip", "0", {"16"}, {"17"}},
                          Case{"con_notifytime", "-1", {"30"}, {"31"}}}) {
        // readEntryFactsByOrigin splits the tip into per-origin blocks; the CNQ3 one must exist
        // before its facts are read.
        const EntryFactsByOrigin all = readEntryFactsByOrigin(named(c.name).tip);
        const auto cnq3 = std::find_if(all.blocks.begin(), all.blocks.end(),
                                       [](const OriginBlock& b) { return b.origins == std::vector{Origin::Cnq3}; });
        ASSERT_NE(cnq3, all.blocks.end()) << c.name;
        EXPECT_EQ(cnq3->facts.defaultValue, std::optional<std::string>(c.defaultValue)) << c.name;
        for (const char* value : c.accepted) EXPECT_FALSE(valueProblem(cnq3->facts, value)) << c.name << " " << value;
        for (const char* value : c.refused) EXPECT_TRUE(valueProblem(cnq3->facts, value)) << c.name << " " << value;
    }
}

TEST_F(ShippedBase, CorrectionsFromTheEngineSourceStay) {
    // cl_maxpackets must keep the range 15 to 125.
    const ValueRange packets = *readEntryFacts(named("cl_maxpackets").tip).range;
    EXPECT_EQ(packets.min, 15);
    EXPECT_EQ(packets.max, 125);
    EXPECT_NE(named("com_dropsim").tip.find("1.0"), std::string::npos);  // a fraction, not a percentage
    EXPECT_NE(named("cg_noTaunt").tip.find("Team Arena"), std::string::npos);
    EXPECT_NE(named("+button3").tip.find("cg_noTaunt"), std::string::npos);
    EXPECT_NE(named("s_khz").tip.find("Quake3e"), std::string::npos);
    EXPECT_NE(named("snd_restart").tip.find("s_khz"), std::string::npos);
    EXPECT_NE(named("cg_forceModel").tip.find(cp1251::fromUtf8("команд")), std::string::npos);
}

TEST_F(ShippedBase, FixedLinesReadAsAProgramReadsThem) {
    // Per-entry checks run first; the counts at the end make sure the fixed lines were actually
    // parsed, and were not silently skipped for most entries.
    int ranges = 0, valueLists = 0, flagged = 0;
    for (int i = 1; i <= base.baseCount(); ++i) {
        const baseType& e = base.entry(i);
        const EntryFacts facts = readEntryFacts(e.tip);
        SCOPED_TRACE(e.cmd);
        // Every problem the reader reports on a shipped entry becomes a separate failure.
        for (const std::string& problem : facts.problems) ADD_FAILURE() << cp1251::toUtf8(problem);
        if (facts.variable) {
            EXPECT_TRUE(facts.statesDefault);
        }
        // The range check runs only when the default parses as a number; a text default gives
        // nullopt and is skipped.
        const auto value = facts.defaultValue ? parseNumber(*facts.defaultValue) : std::nullopt;
        if (facts.range && value) {
            // A missing bound is replaced by the value itself, so it always passes. For min 0 with
            // no max and default 85, the checks are 0<=85 and 85>=85.
            EXPECT_LE(facts.range->min.value_or(*value), *value);
            EXPECT_GE(facts.range->max.value_or(*value), *value);
        }
        ranges += facts.range.has_value();
        valueLists += !facts.values.empty() || !facts.bits.empty();
        flagged += !facts.flags.empty();
    }
    EXPECT_GT(ranges, 100);
    EXPECT_GT(valueLists, 500);
    EXPECT_GT(flagged, 400);
}

// Other profiles name an engine and a mod; this one uses the default profile.
const GameProfile kQuake3{};
const GameProfile kIoquake3{Engine::Ioquake3, Mod::Baseq3};
const GameProfile kQuake3e{Engine::Quake3e, Mod::Baseq3};
const GameProfile kOsp{Engine::Quake3, Mod::Osp};
const GameProfile kCpma{Engine::Quake3e, Mod::Cpma};
const GameProfile kDefrag{Engine::Quake3e, Mod::Defrag};

// What the config check learns of a name for the game a config is for.
struct GameFacts {
    const char* name;
    GameProfile game;
    // nullptr means the facts must hold no default value; "" means an empty default is expected.
    const char* defaultValue;
    std::vector<const char*> accepted;
    std::vector<const char*> refused;
    std::vector<const char*> flags;     // UTF-8
    std::vector<const char*> notFlags;  // UTF-8
};

TEST_F(ShippedBase, EachEngineAndModHasItsOwnFacts) {
    const char* saved = "сохраняется в конфиге";
    const char* savedIfChanged = "сохраняется в конфиге, если отличается от умолчания";
    const char* cheat = "только при sv_cheats 1";
    // The same name appears under several profiles to show that each profile gets its own facts,
    // e.g. com_maxfps defaults to 85 for kQuake3 but 125 for kQuake3e, where 1001 is refused.
    const std::vector<GameFacts> cases = {
        {"com_maxfps", kQuake3, "85", {"333"}, {}, {saved}, {}},
        {"com_maxfps", kQuake3e, "125", {"1000"}, {"1001"}, {}, {saved, savedIfChanged}},
        {"snaps", kQuake3, "20", {"30"}, {"40"}, {saved, "передается в userinfo"}, {}},
        {"snaps", kIoquake3, "20", {"40"}, {"0"}, {saved}, {}},
        {"snaps", kQuake3e, "40", {"40"}, {}, {saved}, {}},
        {"cl_maxpackets", kQuake3, "30", {"125"}, {"126"}, {saved}, {}},
        {"cl_maxpackets", kQuake3e, "60", {"125"}, {"126"}, {saved}, {}},
        {"r_mode", kQuake3, "3", {"-1", "11"}, {"-2", "12"}, {saved}, {}},
        {"r_mode", kIoquake3, "-2", {"-2", "11"}, {"12"}, {saved}, {}},
        {"r_mode", kQuake3e, "-2", {"-2", "24"}, {"25"}, {saved}, {}},
        {"r_picmip", kQuake3, "1", {"16"}, {"17"}, {}, {}},
        {"r_picmip", kQuake3e, "0", {"16"}, {"17"}, {}, {}},
        {"in_mouse", kQuake3, "1", {"-1"}, {}, {}, {}},
        {"in_mouse", kIoquake3, "1", {"1"}, {"-1"}, {}, {}},
        {"in_mouse", kQuake3e, "1", {"-1"}, {"2"}, {}, {}},
        {"r_fullbright", kQuake3, "0", {}, {}, {cheat}, {}},
        {"r_fullbright", kQuake3e, "0", {}, {}, {"после vid_restart"}, {cheat}},
        {"r_lodCurveError", kQuake3, "250", {}, {}, {cheat}, {}},
        {"r_lodCurveError", kQuake3e, "250", {"8192"}, {"8193"}, {savedIfChanged}, {cheat}},
        {"r_flareSize", kQuake3e, "40", {}, {}, {}, {cheat}},
        {"cl_allowDownload", kQuake3e, "1", {"5"}, {"8"}, {savedIfChanged}, {saved}},
        {"cl_allowDownload", kQuake3, "0", {"1"}, {"5"}, {saved}, {}},
        {"cg_bobup", kQuake3, "0.005", {}, {}, {cheat}, {}},
        {"cg_bobup", kOsp, "0.005", {}, {}, {saved}, {cheat}},
        {"cg_gunX", kOsp, "0", {}, {}, {saved}, {cheat}},
        {"cg_gunY", kOsp, "0", {}, {}, {saved}, {cheat}},
        {"cg_gunZ", kOsp, "0", {}, {}, {saved}, {cheat}},
        {"cg_drawGun", kQuake3, "1", {"0"}, {"2"}, {saved}, {}},
        {"cg_drawGun", kDefrag, "1", {"2"}, {"3"}, {saved}, {}},
        {"cg_drawGun", kCpma, "2", {"2"}, {"3"}, {saved}, {}},  // the mod's block before the engine's
        {"cg_drawCrosshair", kQuake3, "4", {"10"}, {"19"}, {}, {}},
        {"cg_drawCrosshair", kCpma, "4", {"19"}, {"20"}, {}, {}},
        {"cg_crosshairSize", kCpma, "24", {"32x48"}, {}, {}, {}},
        {"cg_nomip", kOsp, "0", {"511"}, {"1023"}, {}, {}},
        {"cg_nomip", kCpma, "1023", {"1023"}, {}, {"после vid_restart"}, {}},
        {"cg_simpleItems", kCpma, "0", {"1"}, {"1.5"}, {}, {}},
        {"cg_enemyModel", kOsp, "", {}, {}, {}, {}},
        {"cg_enemyModel", kCpma, "sarge/pm", {}, {}, {}, {}},
        {"cg_enemyColors", kCpma, "2222", {}, {}, {}, {}},
        {"ch_CrosshairColor", kOsp, "White", {"red"}, {"2"}, {}, {}},
        {"ch_CrosshairColor", kCpma, "7", {"2"}, {}, {}, {}},
        {"cg_altLightning", kCpma, nullptr, {"123"}, {}, {}, {}},
        {"mode_start", kOsp, "-1", {"4"}, {"CTF"}, {}, {}},
        {"mode_start", kCpma, "1v1", {"CTF"}, {}, {}, {}},
        {"cg_deferPlayers", {Engine::Quake3, Mod::TeamArena}, "0", {}, {}, {}, {}},
    };
    for (const GameFacts& c : cases) {
        // The profile selects which block's facts apply to this game.
        const EntryFacts facts = readEntryFacts(named(c.name).tip, c.game);
        // The trace shows the engine's origin name and the mod's enum value, since one name
        // repeats across cases.
        SCOPED_TRACE(std::string(c.name) + " for " + cp1251::toUtf8(originName(originOf(c.game.engine))) + " " +
                     std::to_string(static_cast<int>(c.game.mod)));
        // A default must be stated even when no value is read. For example, cg_altLightning for
        // CPMA has statesDefault set but no defaultValue.
        EXPECT_TRUE(facts.statesDefault);
        if (c.defaultValue)
            EXPECT_EQ(facts.defaultValue, std::optional<std::string>(c.defaultValue));
        else
            EXPECT_FALSE(facts.defaultValue);
        for (const char* value : c.accepted) EXPECT_FALSE(valueProblem(facts, value)) << value;
        for (const char* value : c.refused) EXPECT_TRUE(valueProblem(facts, value)) << value;
        for (const char* flag : c.flags) EXPECT_TRUE(facts.hasFlag(cp1251::fromUtf8(flag))) << flag;
        for (const char* flag : c.notFlags) EXPECT_FALSE(facts.hasFlag(cp1251::fromUtf8(flag))) << flag;
    }
}

// Where ioquake3 saves a variable always and Quake3e only when it changed.
TEST_F(ShippedBase, QuakeThreeESavesSomeVariablesOnlyWhenChanged) {
    const std::string savedIfChanged = cp1251::fromUtf8("сохраняется в конфиге, если отличается от умолчания");
    for (const char* name : {"j_yaw", "con_scale", "r_ext_multisample", "m_pitch", "name"}) {
        SCOPED_TRACE(name);
        // For Quake3e, the changed-only saving flag applies.
        EXPECT_TRUE(readEntryFacts(named(name).tip, kQuake3e).hasFlag(savedIfChanged));
        EXPECT_FALSE(readEntryFacts(named(name).tip, kIoquake3).hasFlag(savedIfChanged));
        // ioquake3 keeps the plain archived flag instead.
        EXPECT_TRUE(readEntryFacts(named(name).tip, kIoquake3).hasFlag(fact::kArchived));
    }
}

TEST_F(ShippedBase, CorrectionsFromTheEnginesAndTheModsDocuments) {
    // The text as written, before the generator broke it into the box's lines.
    const auto says = [](const char* name, const char* utf8) {
        std::string text = named(name).tip;
        for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, " ");
        return text.find(cp1251::fromUtf8(utf8)) != std::string::npos;
    };
    EXPECT_TRUE(says("in_mouse", "относительный режим мыши SDL"));
    EXPECT_TRUE(says("video", "только во время просмотра демо"));
    EXPECT_TRUE(says("cl_guid", "CD-ключа"));
    EXPECT_TRUE(says("cvar_trim", "пока запущена игра со своим сервером"));
    // r_bloom_filter_size must have its range maximum at 20.
    EXPECT_EQ(readEntryFacts(named("r_bloom_filter_size").tip).range->max, 20);
    EXPECT_TRUE(says("ghost", "Пример: ghost #1 record"));
    EXPECT_TRUE(says("ghost", "#all"));
    // The full spelling must exist and the short one must not.
    for (const char* axis : {"X", "Y", "Z"}) {
        EXPECT_TRUE(tipOf(base, std::string("df_demos_CamOffsetPosition") + axis)) << axis;
        EXPECT_FALSE(tipOf(base, std::string("df_demos_CamOffsetPos") + axis)) << axis;
    }
    EXPECT_TRUE(says("r_ext_framebuffer_multisample", "меньше 2"));
    EXPECT_TRUE(says("cg_damageKick", "0.99v3"));
    // No tip in the whole base may contain this fragment.
    for (int i = 1; i <= base.baseCount(); ++i)
        EXPECT_EQ(base.entry(i).tip.find(cp1251::fromUtf8("ультивид")), std::string::npos) << base.entry(i).cmd;
}

// The menu keeps single-play records in read-only variables it saves: the line
// in q3config.cfg is how they come back, not a player's mistake.
TEST_F(ShippedBase, SinglePlayRecordsAreSavedAndReadOnly) {
    std::vector<std::string> names = {"g_spAwards", "g_spVideos"};
    for (int i = 1; i <= 5; ++i) names.push_back("g_spScores" + std::to_string(i));
    for (const std::string& name : names) {
        const EntryFacts facts = readEntryFacts(named(name.c_str()).tip);
        EXPECT_TRUE(facts.hasFlag(fact::kArchived)) << name;
        EXPECT_TRUE(facts.hasFlag(fact::kReadOnly)) << name;
        // Each of these tips must name q3config.cfg, where the value returns from.
        EXPECT_NE(named(name.c_str()).tip.find("q3config.cfg"), std::string::npos) << name;
    }
}

// A player who writes a variable's default into a config gets no finding for it.
TEST_F(ShippedBase, TheConfigCheckAcceptsEveryDefault) {
    for (int i = 1; i <= base.baseCount(); ++i) {
        const EntryFacts facts = readEntryFacts(base.entry(i).tip);
        // Entries without a default are skipped; valueProblem returns an optional message, printed
        // when the check fails.
        if (!facts.defaultValue) continue;
        const auto problem = valueProblem(facts, *facts.defaultValue);
        EXPECT_FALSE(problem) << base.entry(i).cmd << ": " << cp1251::toUtf8(problem.value_or(""));
    }
}

TEST_F(ShippedBase, EveryNameADescriptionMentionsHasAnEntry) {
    std::vector<SourceEntry> entries;
    for (int i = 1; i <= base.baseCount(); ++i)
        entries.push_back({base.entry(i).cmd, utf8Lines(base.entry(i).tip), base.entry(i).cmd});
    // The word lists give extra known names and words that are not names. dangling() returns names
    // an entry mentions that have no entry and are on neither list.
    const NameMentions mentions(entries, readWordList(BASE_SOURCES "/known-names.txt"),
                                readWordList(BASE_SOURCES "/not-names.txt"));
    for (const SourceEntry& e : entries)
        for (const std::string& name : mentions.dangling(e)) ADD_FAILURE() << e.name << " mentions " << name;
}

TEST_F(ShippedBase, ListsEveryGtvCommandWhosePurposeIsKnown) {
    // found must equal known exactly, so both an extra GTV entry and a missing one fail.
    const std::set<std::string> known = {"gtv_admin",       "gtv_camera",     "gtv_connect",
                                         "gtv_description", "gtv_disconnect", "gtv_watch"};
    std::set<std::string> found;
    for (int i = 1; i <= base.baseCount(); ++i)
        if (firstLine(base.entry(i)).find("GTV") != std::string::npos) found.insert(base.entry(i).cmd);
    EXPECT_EQ(found, known);
}

// A port variable that ioquake3 saves always and Quake3e only when changed.
TEST(ShippedBaseSources, RefuseTwoSavingRulesInOneFlagLine) {
    // checkFacts takes one source entry (a name, its lines and a location) and returns its
    // problems; only the count is compared.
    const auto problems = [](const char* flags) {
        return checkFacts({"r_zProj",
                           {"Переменная · ioquake3, Quake3e · рендерер", "Текст.", "По умолчанию: 64", flags},
                           "ports.txt:1"})
            .size();
    };
    EXPECT_EQ(problems("Флаги: сохраняется в конфиге; после vid_restart"), 0u);
    EXPECT_EQ(problems("Флаги: сохраняется в конфиге, если отличается от умолчания"), 0u);
    // Naming both saving rules on one flag line gives exactly one problem.
    EXPECT_EQ(problems("Флаги: сохраняется в конфиге; сохраняется в конфиге, если отличается от умолчания"), 1u);
}

// Each origin's block holds its own facts, under a line naming origins the entry has
// (the ports and the mods have every 1.32 name).
TEST(ShippedBaseSources, CheckEachOriginsBlock) {
    // The base lines give default 85 and range 0–1000 for the origins ioquake3 and Quake3e; the
    // block under test is appended after them.
    const auto problems = [](std::vector<std::string> block, const char* first = "Переменная · ioquake3, Quake3e") {
        std::vector<std::string> lines = {first, "Текст.", "По умолчанию: 85", "Диапазон: 0–1000"};
        lines.insert(lines.end(), block.begin(), block.end());
        return checkFacts({"com_maxfps", lines, "q3-server.txt:1"}).size();
    };
    // 125 lies inside the block's own 0–1000 range, so this block is accepted.
    EXPECT_EQ(problems({"В Quake3e:", "По умолчанию: 125", "Диапазон: 0–1000"}), 0u);
    EXPECT_EQ(problems({"В Quake3e:", "По умолчанию: 1250", "Диапазон: 0–1000"}), 1u) << "default outside its range";
    EXPECT_EQ(problems({"В Quake3e:", "Диапазон: 0–1000"}), 1u) << "a variable's block without its default";
    EXPECT_EQ(problems({"В CPMA:", "По умолчанию: 1"}), 1u) << "an origin the entry does not have";
    // With Quake 3 1.32 as the origin, a CPMA block is allowed, since the mods carry every 1.32
    // name.
    EXPECT_EQ(problems({"В CPMA:", "По умолчанию: 1"}, "Переменная · Quake 3 1.32 · cgame"), 0u);
    EXPECT_EQ(problems({"В Quake3e:", "Текст.", "По умолчанию: 125"}), 1u) << "header not followed by fixed lines";
    EXPECT_EQ(problems({"В Quake 3e:"}), 1u) << "a misspelt origin";
    EXPECT_EQ(problems({"В Quake3e:", "По умолчанию: 125", "В ioquake3, Quake3e:", "По умолчанию: 60"}), 1u)
        << "a second block of one origin, never read";
}

// The program reads the kind and the origins from the first line alone.
TEST(ShippedBaseSources, AFirstLineTooWideGivesUpItsModuleNotItsOrigins) {
    // The line holds a kind, four origins and a module.
    const FirstLine line{"Переменная", {"Quake 3 1.32", "ioquake3", "Quake3e", "CNQ3"}, "рендерер"};
    // within(n) builds a width test that accepts text of at most n bytes.
    const auto within = [](size_t chars) { return [chars](const std::string& text) { return text.size() <= chars; }; };
    const std::string whole = renderFirstLine(line);
    const std::string bare = renderFirstLine({line.kind, line.origins, ""});
    // At full width the whole line is kept; one byte less drops the module; below the bare width
    // there is no line at all, since origins are never dropped.
    EXPECT_EQ(fittedFirstLine(line, within(whole.size())), whole);
    EXPECT_EQ(fittedFirstLine(line, within(whole.size() - 1)), bare);
    EXPECT_EQ(fittedFirstLine(line, within(bare.size() - 1)), std::nullopt);
}

// The description search compares letters as typed, and players type "е".
TEST(ShippedBaseSources, RefuseTheLetterYo) {
    const auto problems = [](const char* text) {
        // checkBlock reports problems in the description text itself.
        return checkBlock({"cg_fov", {"Переменная · Quake 3 1.32 · cgame", text}, "q3-cgame.txt:1"}).size();
    };
    EXPECT_EQ(problems("Угол обзора, еще шире."), 0u);
    // The yo letter is refused in lower case and, as the next case shows, in upper case too.
    EXPECT_EQ(problems("Угол обзора, ещё шире."), 1u);
    EXPECT_EQ(problems("ЁЖ"), 1u);
}

// A registered name without an entry is a gap the generator names by table and line.
TEST(ShippedBaseSources, ListRegisteredNamesThatHaveNoEntry) {
    // The directory is removed when dir goes out of scope.
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    std::ofstream(folder + "/q3.tsv") << "# read from the engine\n"
                                      << "name\tkind\torigin\tsource\n"
                                      << "cg_fov\tcvar\tQuake 3 1.32\tcg_main.c\n"
                                      << "r_noportals\tcvar\tQuake 3 1.32\ttr_init.c\n";
    std::ofstream(folder + "/notes.txt") << "not a table\n";
    // The base spells CG_FOV in upper case and still covers cg_fov, so matching ignores case and
    // only r_noportals is missing.
    const std::vector<SourceEntry> base = {{"CG_FOV", {"Переменная · Quake 3 1.32 · cgame"}, "q3-cgame.txt:1"}};
    const auto missing = namesWithoutEntry(readFactsTables(folder), base);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].name, "r_noportals");
    EXPECT_EQ(missing[0].origin, "Quake 3 1.32");
    // The location is the folder's last component, the file name and the line number.
    EXPECT_EQ(missing[0].where, dir.path().section('/', -1).toStdString() + "/q3.tsv:4");
}

TEST(ShippedBaseSources, RefuseAFactsRowThatLosesItsColumns) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    // The header names three columns but the row has two, so reading the tables throws.
    std::ofstream(folder + "/q3.tsv") << "name\tkind\torigin\n"
                                      << "r_nocull\tcvar\n";
    EXPECT_THROW(readFactsTables(folder), std::runtime_error);
}
