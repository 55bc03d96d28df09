#pragma once
// Quake 3's colour codes in names and chat (qcommon/q_shared.h): "^" and any
// byte but "^" switch the colour to ((byte - '0') & 7), so ^0..^7 are black,
// red, green, yellow, blue, cyan, magenta, white and ^8 is black again. Text
// starts white. ioquake3 takes only a letter or digit after "^".
#include <string>
#include <string_view>
#include <vector>

struct ColorRun {
    std::string text;
    int color;  // 0..7
};

constexpr int kWhiteCode = 7;

bool hasColorCodes(std::string_view text);
// The text as the game draws it: codes taken out, runs of one colour.
std::vector<ColorRun> colorRuns(std::string_view text);
// The game's colour of a code as 0xRRGGBB.
unsigned colorOfCode(int color);
