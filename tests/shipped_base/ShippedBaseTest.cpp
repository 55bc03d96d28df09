// The command base we ship, read with the program's own loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "BaseLoader.h"
#include "Cp1251.h"

namespace {

const std::string kCommand = cp1251::fromUtf8("Команда · ");
const std::string kVariable = cp1251::fromUtf8("Переменная · ");
const std::string kDefault = cp1251::fromUtf8("По умолчанию");

class ShippedBase : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadBaseFile(base, SHIPPED_BASE); }

    static std::string firstLine(const baseType& e) { return e.tip.substr(0, e.tip.find("\r\n")); }

    static int countOrigin(const std::string& origin) {
        int n = 0;
        for (int i = 1; i <= base.baseCount(); ++i) n += firstLine(base.entry(i)).find(origin) != std::string::npos;
        return n;
    }

    static CommandBase base;
};

CommandBase ShippedBase::base;

bool allowedName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return c == '+' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

bool hasCyrillic(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xC0; });
}

}  // namespace

TEST_F(ShippedBase, LeavesRoomForTheUsersCommands) {
    EXPECT_GE(base.baseCount(), 800);
    EXPECT_LE(base.baseCount(), 900);
}

TEST_F(ShippedBase, NamesAreUniqueAndTypeable) {
    std::set<std::string> seen;
    for (int i = 1; i <= base.baseCount(); ++i) {
        const std::string& name = base.entry(i).cmd;
        EXPECT_TRUE(allowedName(name)) << name;
        EXPECT_TRUE(seen.insert(cp1251::upper(name)).second) << "twice: " << name;
    }
}

TEST_F(ShippedBase, EveryDescriptionSaysKindOriginAndDefault) {
    for (int i = 1; i <= base.baseCount(); ++i) {
        const baseType& e = base.entry(i);
        const std::string first = firstLine(e);
        SCOPED_TRACE(e.cmd);
        EXPECT_TRUE(hasCyrillic(e.tip));
        const bool variable = first.rfind(kVariable, 0) == 0;
        EXPECT_TRUE(variable || first.rfind(kCommand, 0) == 0) << cp1251::toUtf8(first);
        if (variable) EXPECT_NE(e.tip.find("\r\n" + kDefault), std::string::npos);
    }
}

TEST_F(ShippedBase, HoldsMostCommandsOfTheGameAndItsMods) {
    EXPECT_GE(countOrigin("Quake 3 1.32"), 450);
    EXPECT_GE(countOrigin("OSP"), 120);
    EXPECT_GE(countOrigin("Defrag"), 120);
}

TEST_F(ShippedBase, ListsEveryGtvCommandWhosePurposeIsKnown) {
    const std::set<std::string> known = {"gtv_admin",       "gtv_camera",     "gtv_connect",
                                         "gtv_description", "gtv_disconnect", "gtv_watch"};
    std::set<std::string> found;
    for (int i = 1; i <= base.baseCount(); ++i)
        if (firstLine(base.entry(i)).find("GTV") != std::string::npos) found.insert(base.entry(i).cmd);
    EXPECT_EQ(found, known);
}
