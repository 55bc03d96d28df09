#include <gtest/gtest.h>

#include <optional>

#include "BaseFixture.h"
#include "UserBase.h"
#include "UserEntries.h"

namespace {

const std::string kOld = "[a]\r\nA\r\n[b]\r\nB\r\n";
const std::string kNew = "[a]\r\nA\r\n[b]\r\nB\r\n[c]\r\nC\r\n";
// What the appender writes after a base ending in a line break.
const std::string kMine = "\r\n[mine]\r\nM\r\n";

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
        {"lines of the last shipped entry stay with it", kOld, kOld + "more\r\n" + kMine, kNew,
         kNew + "more\r\n" + kMine},
        {"nothing of the user's own", kOld, kOld, kNew, kNew},
        {"already on the new base", kOld, kNew + kMine, kNew, std::nullopt},
        {"same shipped base", kOld, kOld + kMine, kOld, std::nullopt},
        {"the shipped part edited by hand", kOld, "[a]\r\nedited\r\n" + kMine, kNew, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(carryUserEntries(c.then, c.user, c.now), c.expected) << c.what;
}

TEST(UserEntries, AnEntryTheNewBaseHoldsWordForWordIsNotDoubled) {
    const std::string now = kNew + "[mine]\r\nM\r\n";
    EXPECT_EQ(carryUserEntries(kOld, kOld + kMine, now), now + "\r\n");
    // The same name with the user's own words is the user's, and stays.
    EXPECT_EQ(carryUserEntries(kOld, kOld + "\r\n[c]\r\nmy C\r\n", kNew), kNew + "\r\n[c]\r\nmy C\r\n");
}

class UserBase : public testing::Test {
protected:
    void ship(const std::string& bytes) { dir.write("shipped.tnw", bytes); }
    void start() { prepareUserBase(dir.path("shipped.tnw"), dir.path("base.tnw"), dir.path("origin.tnw")); }
    std::string user() const { return dir.read("base.tnw"); }
    ScratchDir dir;
};

TEST_F(UserBase, FirstStartCopiesTheShippedBase) {
    ship(kOld);
    start();
    EXPECT_EQ(user(), kOld);
    EXPECT_EQ(dir.read("origin.tnw"), kOld);
}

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

TEST_F(UserBase, AnInterruptedUpgradeIsFinishedWithoutDoubling) {
    ship(kNew);
    dir.write("origin.tnw", kOld);  // the user's copy was carried, its origin not yet recorded
    dir.write("base.tnw", kNew + kMine);
    start();
    EXPECT_EQ(user(), kNew + kMine);
    EXPECT_EQ(dir.read("origin.tnw"), kNew);
}

TEST_F(UserBase, AMissingShippedBaseIsAFileError) {
    EXPECT_THROW(start(), FileError);
    EXPECT_FALSE(fileExists(dir.path("base.tnw")));
}

}  // namespace
