// The settings a first start gets: readable colours in the settings file's
// own form, so the program writes them back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FileRead.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"

namespace {

// Relative luminance and contrast ratio as the WCAG define them.
double luminance(TColor c) {
    // Scales an 8-bit channel to 0..1, then applies the sRGB curve: linear below 0.04045 and a 2.4
    // power above. For example, 255 gives 1.0 and 0 gives 0.
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colors::red(c)) + 0.7152 * channel(colors::green(c)) + 0.0722 * channel(colors::blue(c));
}

// The ratio runs from 1, for equal luminance, to 21 for black against white: (1 + 0.05) / (0 +
// 0.05).
double contrast(TColor a, TColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Straight-line distance in RGB. White to black is about 441.7, so 100 is under a quarter of the
// largest possible gap.
double distance(TColor a, TColor b) {
    return std::hypot(colors::red(a) - colors::red(b), colors::green(a) - colors::green(b),
                      colors::blue(a) - colors::blue(b));
}

TEST(ShippedSettings, AllElevenLinesInTheFilesOwnForm) {
    // The raw bytes, capped at 1 MiB, are compared byte for byte with formatSettings' output.
    const std::string bytes = readRegularFile(SHIPPED_SETTINGS, 1 << 20);
    // The file's lines are applied over default EditorSettings.
    const SettingsRead read = readSettingsFile(SHIPPED_SETTINGS, EditorSettings{});
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.linesApplied, kSettingsLineCount);
    EXPECT_EQ(formatSettings(read.values), bytes);
    EXPECT_FALSE(read.values.autoLoad);
}

TEST(ShippedSettings, DarkBackgroundAndTextKindsClearlyApart) {
    const EditorSettings s = readSettingsFile(SHIPPED_SETTINGS, EditorSettings{}).values;
    EXPECT_LT(luminance(s.background), 0.05) << "a dark background";
    const struct {
        const char* kind;
        TColor color;
    } text[] = {{"commands", s.found}, {"other text", s.other}, {"values", s.values}, {"comments", s.comments}};
    for (const auto& t : text) {
        EXPECT_FALSE(colors::isSystemColor(t.color)) << t.kind;
        EXPECT_GE(contrast(t.color, s.background), 4.5) << t.kind << " readable on the background";
    }
    for (const auto& a : text)
        for (const auto& b : text) {
            // Each unordered pair is checked once; the address test skips an item against itself
            // and the mirrored pair.
            if (&a >= &b) continue;
            EXPECT_GE(distance(a.color, b.color), 100) << a.kind << " and " << b.kind << " apart";
        }
}

}  // namespace
