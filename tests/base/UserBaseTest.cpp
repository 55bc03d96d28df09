/*
 * Tests that the user's base file survives new releases of the shipped base. carryUserEntries
 * takes three texts: the shipped base recorded at the last start, the user's current base and the
 * new shipped base. It returns the new base with the user's own entries added after it, or nullopt
 * when the user's file should stay as it is. The UserBase fixture runs prepareUserBase over
 * shipped.tnw, base.tnw and origin.tnw in a scratch folder, so each start() acts like one program
 * start and a series of them replays a series of upgrades.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "BaseFixture.h"
#include "UserBase.h"
#include "UserEntries.h"

namespace {

// kNew is kOld with one more shipped entry, so a carry from kOld to kNew is a plain growth of the
// base.
const std::string kOld = "[a]\r\nA\r\n[b]\r\nB\r\n";
const std::string kNew = "[a]\r\nA\r\n[b]\r\nB\r\n[c]\r\nC\r\n";
// What the appender writes after a base ending in a line break.
const std::string kMine = "\r\n[mine]\r\nM\r\n";

// In each case the text the user added after the recorded shipped base should land after the new
// base; nullopt means nothing is to be written.
TEST(UserEntries, CarriedOntoANewerShippedBase) {
    const struct {
        const char* what;
        std::string then, user, now;
        std::optional<std::string> expected;
    } cases[] = {
        {"appended after growth", kOld, kOld + kMine, kNew, kNew + kMine},
        {"several, in their order", kOld, kOld + kMine + "[two]\r\n", kNew, kNew + kMine + "[two]\r\n"},
        {"a changed description", kOld, kOld + kMine, "[a]\r\nnew A\r\n", "[a]\r\nnew A\r\n" + kMine},
        {"no line break at the new end", kOld, kOld + kMine, "[a]\r\nnew A", "[a]\r\nnew A\r\n" + kMine},
        {"a header right after the old end", "[a]\r\n\r\n", "[a]\r\n\r\n[mine]\r\n", "[a]\r\nnew A",
         "[a]\r\nnew A\r\n[mine]\r\n"},
        {"nothing of the user's own", kOld, kOld, kNew, kNew},
        {"already on the new base", kOld, kNew + kMine, kNew, std::nullopt},
        {"same shipped base", kOld, kOld + kMine, kOld, std::nullopt},
        {"the shipped part edited by hand", kOld, "[a]\r\nedited\r\n" + kMine, kNew, std::nullopt},
    };
    // The nullopt cases are a user base that already starts with the new shipped text, a shipped
    // base that did not change, and a user base that no longer starts with the recorded text. In
    // each of them the user's file is left as it is.
    for (const auto& c : cases) EXPECT_EQ(carryUserEntries(c.then, c.user, c.now), c.expected) << c.what;
}

// The record of the shipped copy may have been cut: what follows it in the
// user's base up to the next header is then the rest of a shipped entry,
// never text to glue onto the new base.
TEST(UserEntries, ACutRecordNeverGluesTheRestOfAnEntryOn) {
    // This is kMine without its leading line break: a cut record leaves that break inside the
    // dropped remnant.
    const std::string mine = "[mine]\r\nM\r\n";
    const std::string longer = "[a]\r\nAA\r\n[b]\r\nB\r\n";
    const std::string longerNow = "[a]\r\nAA\r\n[b]\r\nnew B\r\n";
    const struct {
        const char* what;
        // The record is the recorded shipped text, here cut short. Everything after it up to the
        // next header is dropped, so only whole entries of the user's reach the new base.
        std::string record, user, now, expected;
    } cases[] = {
        {"cut in a description line", "[a]\r\nA\r\n[b]\r\n", kOld + kMine, kNew, kNew + mine},
        {"cut in a header", "[a]\r\nA\r\n[b", kOld + kMine, kNew, kNew + mine},
        {"cut between the CR and the LF", kOld.substr(0, kOld.size() - 1), kOld + kMine, kNew, kNew + kMine},
        {"cut before a whole shipped entry", "[a]\r\nA\r\n", kOld + kMine, kNew, kNew + mine},
        {"past a cut an entry the new base names is the shipped one", "[a]\r\nA", longer + kMine, longerNow,
         longerNow + mine},
        {"text after the last shipped line", kOld, kOld + "more\r\n" + kMine, kNew, kNew + mine},
    };
    // In the CR/LF cut only the lone LF that completes the cut break is dropped, so the user's
    // blank line before [mine] stays.
    for (const auto& c : cases) EXPECT_EQ(carryUserEntries(c.record, c.user, c.now), c.expected) << c.what;
}

// The new base already holds [mine] with the same text, so the carried copy is dropped and only
// the user's leading line break is added.
TEST(UserEntries, AnEntryTheNewBaseHoldsWordForWordIsNotDoubled) {
    const std::string now = kNew + "[mine]\r\nM\r\n";
    EXPECT_EQ(carryUserEntries(kOld, kOld + kMine, now), now + "\r\n");
    // The same name with the user's own words is the user's, and stays.
    EXPECT_EQ(carryUserEntries(kOld, kOld + "\r\n[c]\r\nmy C\r\n", kNew), kNew + "\r\n[c]\r\nmy C\r\n");
}

// Each test gets a fresh folder. ship replaces the shipped file between starts, the way a new
// release does.
class UserBase : public testing::Test {
protected:
    void ship(const std::string& bytes) { dir.write("shipped.tnw", bytes); }
    // Returns the damage found in the user's base, or nullopt when the base is usable.
    std::optional<BaseDamage> start() {
        return prepareUserBase(dir.path("shipped.tnw"), dir.path("base.tnw"), dir.path("origin.tnw"));
    }
    std::string user() const { return dir.read("base.tnw"); }
    ScratchDir dir;
};

// On a first start, base.tnw and origin.tnw are both written as exact copies of the shipped file.
TEST_F(UserBase, FirstStartCopiesTheShippedBase) {
    ship(kOld);
    start();
    EXPECT_EQ(user(), kOld);
    EXPECT_EQ(dir.read("origin.tnw"), kOld);
}

// A start with the same shipped base keeps the user's edit. Starting twice after ship(kNew) shows
// that a second start does not append kMine again.
TEST_F(UserBase, UpgradesKeepTheUsersEntriesExactlyOnce) {
    ship(kOld);
    start();
    dir.write("base.tnw", kOld + kMine);
    start();
    EXPECT_EQ(user(), kOld + kMine);
    ship(kNew);
    start();
    start();
    EXPECT_EQ(user(), kNew + kMine);
    EXPECT_EQ(dir.read("origin.tnw"), kNew);
    const std::string newer = kNew + "[d]\r\nD\r\n";
    ship(newer);
    start();
    EXPECT_EQ(user(), newer + kMine);
}

// The user's base already begins with kNew, so carrying from the stale origin must not add kNew's
// entries a second time; only the origin is brought up to date.
TEST_F(UserBase, AnInterruptedUpgradeIsFinishedWithoutDoubling) {
    ship(kNew);
    dir.write("origin.tnw", kOld);  // the user's copy was carried, its origin not yet recorded
    dir.write("base.tnw", kNew + kMine);
    start();
    EXPECT_EQ(user(), kNew + kMine);
    EXPECT_EQ(dir.read("origin.tnw"), kNew);
}

// The remnant of [b] after the cut origin is dropped, and [mine] is carried without the line break
// that came before it.
TEST_F(UserBase, AnUpgradeOverACutRecordKeepsWholeEntriesOnly) {
    ship(kOld);
    start();
    dir.write("base.tnw", kOld + kMine);
    dir.write("origin.tnw", kOld.substr(0, 10));  // "[a]\r\nA\r\n[b"
    ship(kNew);
    EXPECT_EQ(start(), std::nullopt);
    EXPECT_EQ(user(), kNew + "[mine]\r\nM\r\n");
    EXPECT_EQ(dir.read("origin.tnw"), kNew);
}

// An empty base yields BaseDamage{0, 0, 2}, while the 10-byte cut base holds one whole entry where
// the shipped copy has two. An edited base is not damage.
TEST_F(UserBase, AnEmptyOrCutUserBaseIsFoundAndLeftAsItIs) {
    const struct {
        std::string user;
        std::optional<BaseDamage> damage;
    } cases[] = {
        {"", BaseDamage{0, 0, 2}},    {"[a]\r\nA\r\n[b", BaseDamage{10, 1, 2}}, {kOld, std::nullopt},
        {kOld + kMine, std::nullopt}, {"[a]\r\nedited\r\n", std::nullopt},  // not a beginning of the shipped copy: the
                                                                            // user's own doing
    };
    ship(kOld);
    start();
    for (const auto& c : cases) {
        dir.write("base.tnw", c.user);
        const std::optional<BaseDamage> found = start();
        EXPECT_EQ(found.has_value(), c.damage.has_value()) << testing::PrintToString(c.user);
        if (found && c.damage) {
            EXPECT_EQ(found->size, c.damage->size);
            EXPECT_EQ(found->entries, c.damage->entries);
            EXPECT_EQ(found->expected, c.damage->expected);
        }
        // Whether or not damage is found, start writes neither file, so the user can decide what
        // to do.
        EXPECT_EQ(user(), c.user);
        EXPECT_EQ(dir.read("origin.tnw"), kOld);
    }
}

// Each round restores from kNew after a damaged base, and the damaged bytes must reappear
// unchanged in the copy set aside.
TEST_F(UserBase, ARestoreKeepsTheDamagedFileBesideUnderAFreeName) {
    ship(kNew);
    dir.write("origin.tnw", kOld);
    for (const std::string damaged : {"", "[a]\r\n"}) {
        dir.write("base.tnw", damaged);
        const std::filesystem::path aside = damagedCopyName(dir.path("base.tnw"));
        restoreUserBase(dir.path("shipped.tnw"), dir.path("base.tnw"), dir.path("origin.tnw"), aside);
        EXPECT_EQ(fileBytes(aside), damaged);
        EXPECT_EQ(user(), kNew);
        EXPECT_EQ(dir.read("origin.tnw"), kNew);
    }
    // This is asked after the loop, so the name it gives has to skip both copies already set
    // aside.
    const std::string first = damagedCopyName(dir.path("base.tnw")).filename().string();
    EXPECT_TRUE(first.starts_with("base.tnw.damaged-")) << first;
    EXPECT_TRUE(first.ends_with("-3")) << first;  // the day's first two names are taken
}

// Without a shipped file, start throws before creating the user's base.
TEST_F(UserBase, AMissingShippedBaseIsAFileError) {
    EXPECT_THROW(start(), FileError);
    EXPECT_FALSE(fileExists(dir.path("base.tnw")));
}

}  // namespace
