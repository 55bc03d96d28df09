/*
 * Holds the check's message texts, each converted from UTF-8 to Windows-1251 once when the program
 * starts. Most are fragments rather than sentences: a leading ": " or space means the piece
 * follows a name or value.
 */
#include "CheckTexts.h"

#include "Cp1251.h"

namespace text {

// Quote marks placed around names and values inside messages.
const std::string kOpenQuote = cp1251::fromUtf8("«");
const std::string kCloseQuote = cp1251::fromUtf8("»");

// Each of these follows the quoted name it is about.
const std::string kNoSuchName = cp1251::fromUtf8(": такого имени нет в базе");
const std::string kNoSuchVariable = cp1251::fromUtf8(": такой переменной нет в базе");
const std::string kDidYouMean = cp1251::fromUtf8("; возможно, вы имели в виду ");
const std::string kTooFewArgs = cp1251::fromUtf8(": не хватает аргументов, команда ничего не сделает");
const std::string kSeveralWords =
    cp1251::fromUtf8(": значение из нескольких слов — Quake 3 1.32 команду не выполнит; возьмите значение в кавычки");
const std::string kTooManyArgs = cp1251::fromUtf8(": лишние аргументы — Quake 3 1.32 команду не выполнит");

// Key messages are built from pieces: a prefix, then the key, then the rest.
const std::string kNoSuchKey = cp1251::fromUtf8("клавиши ");
const std::string kNotInGame = cp1251::fromUtf8(" нет в игре: ");
const std::string kRefusesIt = cp1251::fromUtf8(" её не примет");
const std::string kCapitalKey = cp1251::fromUtf8("клавиша ");
const std::string kSmallLettersOnly = cp1251::fromUtf8(": Quake 3 1.32 нажимает только строчные буквы — пишите ");

const std::string kCheatOnly =
    cp1251::fromUtf8(" действует только при sv_cheats 1: на обычном сервере значение не изменится");
const std::string kCommandLineOnly =
    cp1251::fromUtf8(" задаётся только из командной строки (+set): в конфиге не действует");
const std::string kReadOnly = cp1251::fromUtf8(" только для чтения: в конфиге не действует");
// The next four texts are the possible endings that follow kTakesEffect.
const std::string kTakesEffect = cp1251::fromUtf8(": новое значение вступит в силу ");
const std::string kAfterVidRestart = cp1251::fromUtf8("после vid_restart или при следующем запуске игры");
const std::string kAfterSndRestart = cp1251::fromUtf8("после snd_restart или при следующем запуске игры");
const std::string kAfterMapChange = cp1251::fromUtf8("после смены карты");
const std::string kAfterGameRestart = cp1251::fromUtf8("после перезапуска игры");

// The "value" and "no value" forms start a message. The pieces after them describe what is wrong
// with it.
const std::string kValue = cp1251::fromUtf8("значение ");
const std::string kNoValue = cp1251::fromUtf8("значения ");
const std::string kNotANumber = cp1251::fromUtf8(" — не число");
const std::string kOutOfRange = cp1251::fromUtf8(" вне диапазона ");
const std::string kBelow = cp1251::fromUtf8(" меньше ");
const std::string kAbove = cp1251::fromUtf8(" больше ");
const std::string kNotAmongValues = cp1251::fromUtf8(" нет среди допустимых: ");
const std::string kListGoesOn = cp1251::fromUtf8(", …");
const std::string kInValue = cp1251::fromUtf8("в значении ");
const std::string kUndescribedBits = cp1251::fromUtf8(" есть биты, которых нет в описании: допустимы ");

// Both texts hold a %1 placeholder, to be replaced with the number of the later line.
const std::string kSetAgain = cp1251::fromUtf8(" задаётся снова в строке %1: это значение не действует");
const std::string kBoundAgain = cp1251::fromUtf8(": клавиша назначается снова в строке %1, это назначение пропадёт");

const std::string kNotSetHere = cp1251::fromUtf8(": этот конфиг не задаёт ");
const std::string kMustComeFromElsewhere = cp1251::fromUtf8(", значение должно прийти из другого места");
const std::string kVstrLoops = cp1251::fromUtf8("vstr зацикливается: ");

// Complete messages that need no name around them.
const std::string kSemicolonInComment =
    cp1251::fromUtf8("«;» внутри комментария: Quake 3 1.32 выполнит текст после неё как команду");
const std::string kLongCommand = cp1251::fromUtf8(
    "команда длиннее 1023 байт: Quake 3 1.32 режет её здесь, теряет этот знак и выполняет остаток отдельно");
// These wrap the config's size in bytes, as in kConfigTakes + size + kTooLarge.
const std::string kConfigTakes = cp1251::fromUtf8("конфиг занимает ");
const std::string kTooLarge =
    cp1251::fromUtf8(" байт: Quake 3 1.32 выполняет конфиги не длиннее 16383 байт, этот он не выполнит");

}  // namespace text
