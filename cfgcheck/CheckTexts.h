/*
 * Declares the check's message texts, grouped by the part of the check that reports them. They are
 * defined and converted in CheckTexts.cpp, so every finding shares the same strings instead of
 * converting a message each time.
 */
#pragma once
// The check's messages, Windows-1251, converted once: a long config gives
// thousands of findings.
#include <string>

namespace text {

// Placed around quoted names and values in messages.
extern const std::string kOpenQuote;
extern const std::string kCloseQuote;

// Names and arguments.
extern const std::string kNoSuchName;
extern const std::string kNoSuchVariable;
extern const std::string kDidYouMean;
extern const std::string kTooFewArgs;
extern const std::string kSeveralWords;
extern const std::string kTooManyArgs;

// Keys.
extern const std::string kNoSuchKey;
extern const std::string kNotInGame;
extern const std::string kRefusesIt;
extern const std::string kCapitalKey;
extern const std::string kSmallLettersOnly;

// Variables.
extern const std::string kCheatOnly;
extern const std::string kCommandLineOnly;
extern const std::string kReadOnly;
// Followed by one of the four "after ..." endings below.
extern const std::string kTakesEffect;
extern const std::string kAfterVidRestart;
extern const std::string kAfterSndRestart;
extern const std::string kAfterMapChange;
extern const std::string kAfterGameRestart;

// Values.
extern const std::string kValue;
extern const std::string kNoValue;
extern const std::string kNotANumber;
extern const std::string kOutOfRange;
extern const std::string kBelow;
extern const std::string kAbove;
extern const std::string kNotAmongValues;
extern const std::string kListGoesOn;
extern const std::string kInValue;
extern const std::string kUndescribedBits;

// The order of the config.
extern const std::string kSetAgain;
// Like kSetAgain, it carries a %1 for a line number.
extern const std::string kBoundAgain;

// vstr.
extern const std::string kNotSetHere;
extern const std::string kMustComeFromElsewhere;
extern const std::string kVstrLoops;

// The engine's buffer.
extern const std::string kSemicolonInComment;
extern const std::string kLongCommand;
// Used as the prefix and suffix around the config's byte count.
extern const std::string kConfigTakes;
extern const std::string kTooLarge;

}  // namespace text
