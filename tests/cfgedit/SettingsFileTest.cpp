/*
 * Checks the settings file format. formatSettings writes eleven CR LF lines: font name, size, five
 * colours, auto-load path and three option words. parseSettings applies lines in order onto a
 * given starting EditorSettings, reporting how many it applied and any error. It stops at the
 * first bad number, so earlier lines stay applied and later fields keep their starting values.
 * readSettingsFile and writeSettingsFile add file access that throws FileError.
 */
#include <gtest/gtest.h>

#include "FileError.h"
#include "ScratchDir.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"

namespace {

// Default EditorSettings, used as the form's values: both what a first-run file holds and the
// start that missing lines fall back to.
const EditorSettings kForm{};

// Ends every line with CR LF, the break formatSettings writes.
std::string lines(std::initializer_list<std::string> items) {
    std::string text;
    for (const auto& l : items) text += l + "\r\n";
    return text;
}

TEST(SettingsFile, FirstRunFileHoldsTheFormValues) {
    EXPECT_EQ(formatSettings(kForm), lines({"MS Sans Serif", "8", "clWhite", "clNavy", "clTeal", "clOlive", "clSilver",
                                            "", "cfgAutoLoad_off", "fontAutoLoad_off", "autoDate_off"}));
}

TEST(SettingsFile, WrittenFileReadsBackTheSame) {
    EditorSettings s;
    s.fontName = "Courier New";
    s.fontSize = 12;
    s.background = colors::rgb(0x12, 0x34, 0x56);
    s.found = colors::clRed;
    s.other = colors::clBtnFace;
    s.values = colors::clBlack;
    s.comments = colors::clNone;
    s.autoLoadPath = w1251("/home/игрок/q3config.cfg");
    s.autoLoad = s.autoFont = s.autoDate = true;
    const std::string text = formatSettings(s);
    // Colour numbers are written as $00BBGGRR hex, so rgb(0x12, 0x34, 0x56) appears as $00563412.
    EXPECT_NE(text.find("$00563412\r\n"), std::string::npos);

    const SettingsRead r = parseSettings(text, kForm);
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.linesApplied, 11);
    EXPECT_EQ(formatSettings(r.values), text);
}

TEST(SettingsFile, ShortAndLongFilesApplyOnlyTheirFirstElevenLines) {
    const SettingsRead empty = parseSettings("", kForm);
    EXPECT_EQ(empty.linesApplied, 1) << "zero bytes count as one empty line";
    // The one empty line still replaces the font name with an empty one, while the size keeps the
    // form's 8.
    EXPECT_EQ(empty.values.fontName, "");
    EXPECT_EQ(empty.values.fontSize, 8);

    const SettingsRead three = parseSettings(lines({"Arial", "10", "clBlack"}), kForm);
    EXPECT_EQ(three.linesApplied, 3);
    // applied tells, per line, whether the read reached it; here only the first three lines are
    // applied.
    EXPECT_TRUE(three.applied(SettingsLine::Background));
    EXPECT_FALSE(three.applied(SettingsLine::Found));
    EXPECT_EQ(three.values.background, colors::clBlack);
    EXPECT_EQ(three.values.found, colors::clNavy);

    const SettingsRead twelve =
        parseSettings(lines({"Arial", "10", "clBlack", "clRed", "clRed", "clRed", "clRed", "", "cfgAutoLoad_on",
                             "fontAutoLoad_on", "autoDate_on", "not a number"}),
                      kForm);
    // The twelfth line is never parsed, so its text raises no error.
    EXPECT_FALSE(twelve.error);
    EXPECT_EQ(twelve.linesApplied, 11);
    EXPECT_TRUE(twelve.values.autoLoad && twelve.values.autoFont && twelve.values.autoDate);
}

TEST(SettingsFile, BadNumberStopsTheReadingWithEarlierLinesKept) {
    const SettingsRead size = parseSettings(lines({"Arial", "big", "clBlack"}), kForm);
    EXPECT_EQ(size.error, "'big' is not a valid integer value");
    // The second line fails, so only the name counts as applied and the background keeps clWhite
    // from kForm.
    EXPECT_EQ(size.linesApplied, 1);
    EXPECT_EQ(size.values.fontName, "Arial");
    EXPECT_EQ(size.values.background, colors::clWhite);

    const SettingsRead colour = parseSettings(lines({"Arial", "9", "clBlack", "clRed", "clPink", "clRed"}), kForm);
    EXPECT_EQ(colour.error, "'clPink' is not a valid integer value");
    // The fifth line fails: found, from the fourth line, is applied, while other and values keep
    // the form's clTeal and clOlive.
    EXPECT_EQ(colour.linesApplied, 4);
    EXPECT_EQ(colour.values.found, colors::clRed);
    EXPECT_EQ(colour.values.other, colors::clTeal);
    EXPECT_EQ(colour.values.values, colors::clOlive);
}

TEST(SettingsFile, ColourLinesByNameAnyCaseOrNumber) {
    // A name in any letter case, $ hex, or decimal with a leading space and plus sign all give
    // clRed, which is 255.
    for (const char* text : {"clRed", "CLRED", "$000000FF", "255", " +255"}) {
        const SettingsRead r = parseSettings(lines({"A", "8", text}), kForm);
        EXPECT_FALSE(r.error) << text;
        EXPECT_EQ(r.values.background, colors::clRed) << text;
    }
}

TEST(SettingsFile, OptionsAreOnOnlyForTheExactWord) {
    struct Case {
        const char* autoLoad;
        bool on;
    };
    // Only the exact lower-case word turns the option on; a different case, an empty line or a
    // trailing space turns it off.
    for (const Case& c : {Case{"cfgAutoLoad_on", true}, Case{"cfgAutoLoad_ON", false}, Case{"", false},
                          Case{"cfgAutoLoad_on ", false}}) {
        EditorSettings start;
        // Starting from the opposite value proves the line sets autoLoad rather than leaving it as
        // it was.
        start.autoLoad = !c.on;
        const SettingsRead r =
            parseSettings(lines({"A", "8", "clRed", "clRed", "clRed", "clRed", "clRed", "p", c.autoLoad}), start);
        EXPECT_EQ(r.values.autoLoad, c.on) << c.autoLoad;
    }
}

TEST(SettingsFile, LineBreaksFollowTheProgramsReadingRules) {
    // A lone LF is part of the line; CR alone ends one.
    const SettingsRead r = parseSettings("Ari\nal\r10\r\n", kForm);
    EXPECT_EQ(r.values.fontName, "Ari\nal");
    EXPECT_EQ(r.values.fontSize, 10);
}

TEST(SettingsFile, FileErrors) {
    ScratchDir dir;
    try {
        readSettingsFile(dir.path("cfg.tnw"), kForm);
        FAIL() << "missing file read";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + dir.path("cfg.tnw"));
    }
    const std::string unwritable = dir.path("no-such-folder/cfg.tnw");
    EXPECT_THROW(writeSettingsFile(unwritable, kForm), FileError);
}

TEST(SettingsFile, RewritingReplacesTheWholeFile) {
    ScratchDir dir;
    // The old file is longer than the new text, so this shows that writing truncates it rather
    // than overwriting only its start.
    dir.write("cfg.tnw", std::string(5000, 'x'));
    writeSettingsFile(dir.path("cfg.tnw"), kForm);
    EXPECT_EQ(dir.read("cfg.tnw"), formatSettings(kForm));
    EditorSettings other;
    other.fontName = "X";
    other.fontSize = 1;
    // Every one of the eleven lines is applied, so no field of other survives the read.
    const SettingsRead r = readSettingsFile(dir.path("cfg.tnw"), other);
    EXPECT_EQ(formatSettings(r.values), formatSettings(kForm));
}

}  // namespace
