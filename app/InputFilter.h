#pragma once
// The characters a command name may be typed with.
#include <optional>

class QKeyEvent;

constexpr char kBackspace = 8;
constexpr char kEnter = 13;

// "+", digits, Latin letters and "_".
bool isAllowedInputChar(char c);

// Tab and Shift+Tab: the framework moves the focus with them before any key
// handler of the control sees them.
bool movesFocus(const QKeyEvent& event);

// The character a key press types (Windows-1251), or none for keys that
// type nothing (arrows, Delete, ...).
std::optional<char> typedChar(const QKeyEvent& event);
