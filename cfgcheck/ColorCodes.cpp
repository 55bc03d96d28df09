/*
 * Reads colour codes out of text and maps each code to an RGB value.
 */
#include "ColorCodes.h"

namespace {

bool isColorCode(std::string_view text, std::size_t at) {
    // A "^" in the last byte, or one followed by "^" or NUL, is not a code and stays as text.
    return at + 1 < text.size() && text[at] == '^' && text[at + 1] != '^' && text[at + 1] != '\0';
}

}  // namespace

bool hasColorCodes(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isColorCode(text, i)) return true;
    return false;
}

std::vector<ColorRun> colorRuns(std::string_view text) {
    std::vector<ColorRun> runs;
    int color = kWhiteCode;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isColorCode(text, i)) {
            // Any byte after "^" gives a colour: for 'a', ('a' - '0') & 7 = 49 & 7 = 1. For
            // example, "^1ab^2c" gives the runs {"ab", 1} and {"c", 2}.
            color = (text[++i] - '0') & 7;
            continue;
        }
        if (runs.empty() || runs.back().color != color) runs.push_back({"", color});
        runs.back().text += text[i];
    }
    return runs;
}

unsigned colorOfCode(int color) {
    static constexpr unsigned kTable[8] = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00,
                                           0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFFFF};
    // Masking with 7 keeps any int inside the eight-entry table.
    return kTable[color & 7];
}
