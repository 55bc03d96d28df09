// Configs as players write them (binds, seta lines, quoted values holding ";",
// comments, Cyrillic, tabs), coloured by the editor's rules over the shipped
// base and compared with the reference files beside them.
#include <gtest/gtest.h>

#include <string>

#include "BaseLoader.h"
#include "ColouredText.h"
#include "Cp1251.h"
#include "ReferenceFile.h"
#include "ScratchDir.h"
#include "WindowsText.h"

namespace {

std::string asReferenceText(const std::string& editorText) {
    std::string utf8 = cp1251::toUtf8(editorText), out;
    for (char c : utf8)
        if (c != '\r') out += c;
    return out;
}

class Highlighting : public testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { loadBaseFile(base, SHIPPED_BASE); }
    static CommandBase base;
};

CommandBase Highlighting::base;

TEST_P(Highlighting, MatchesItsReference) {
    const std::string name = GetParam();
    const std::string config = w1251Lines(fileBytes(std::string(HIGHLIGHTING_DIR "/configs/") + name + ".cfg"));
    ASSERT_FALSE(config.empty()) << name;
    const std::string coloured = asReferenceText(colouredText(base, config));
    const std::string diff =
        compareWithReference(std::string(HIGHLIGHTING_DIR "/references/") + name + ".txt", coloured);
    EXPECT_TRUE(diff.empty()) << diff;
}

INSTANTIATE_TEST_SUITE_P(Configs, Highlighting, testing::Values("autoexec", "q3config", "script"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
