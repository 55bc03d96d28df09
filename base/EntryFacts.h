#pragma once
// The fixed lines of a description, read the way a program can rely on:
//   По умолчанию: VALUE [(note)]                     ("—": none fixed)
//   Диапазон: MIN–MAX | не меньше MIN | не больше MAX [(note)]
//   Значения: KEY — meaning; KEY — meaning; ...      (the complete set, unless
//             a KEY in angle brackets, "<путь>", stands for values of a form)
//   Биты: 1 — meaning; 2 — meaning; ...              (any sum of them)
//   Флаги: flag; flag; ...                           (fixed vocabulary)
// A fixed line may go on over lines that start with two blanks. Where an
// engine or mod differs, its own fixed lines follow a line naming it,
// "В Quake3e:" or "В ioquake3, Quake3e:"; those replace the first ones for
// that origin. All text is Windows-1251, as the base holds it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameProfile.h"

struct ValueRange {
    std::optional<double> min;
    std::optional<double> max;

    bool holds(double number) const { return (!min || number >= *min) && (!max || number <= *max); }
};

// One listed value: a number, a span of whole numbers "A–B", or a word.
struct ValueChoice {
    std::string key;
    std::string meaning;
};

struct EntryFacts {
    bool variable = false;                    // the first line names the kind "Переменная"
    std::vector<Origin> origins;              // named on the first line, in its order
    bool statesDefault = false;               // has the default's line, "—" too
    std::optional<std::string> defaultValue;  // none for "—"
    std::optional<ValueRange> range;
    std::vector<ValueChoice> values;
    std::vector<ValueChoice> bits;
    std::vector<std::string> flags;
    // Fixed lines that break the grammar above, with the reason; the shipped
    // base has none, a user's own entry may.
    std::vector<std::string> problems;

    bool hasFlag(std::string_view flag) const;
    // The values are listed, but a key like "<путь>" admits more than them.
    bool valuesOpen() const;
};

// One origin's own fixed lines.
struct OriginBlock {
    std::vector<Origin> origins;  // named on the line that opens the block
    EntryFacts facts;             // kind and origins are the entry's
};

struct EntryFactsByOrigin {
    EntryFacts first;  // before any origin's line: the first origin's, or all origins' alike
    std::vector<OriginBlock> blocks;

    // The block of the game's mod, else of its engine, else the first.
    const EntryFacts& forGame(const GameProfile& game) const;
};

EntryFactsByOrigin readEntryFactsByOrigin(std::string_view tip);
// The first fixed lines only.
EntryFacts readEntryFacts(std::string_view tip);
EntryFacts readEntryFacts(std::string_view tip, const GameProfile& game);

// The origins a line "В ORIGIN, ORIGIN:" opens a block for; nothing for any other line.
std::optional<std::vector<Origin>> originBlockHeader(std::string_view line);

// The line the description's own text starts with: the one after the kind's
// line ("Команда · ..." / "Переменная · ..."), or the first line of an entry
// that has none (a user's own).
std::string_view summaryLine(std::string_view tip);

// The vocabulary of "Флаги:", Windows-1251.
const std::vector<std::string>& knownFlags();

namespace fact {
// Windows-1251 texts the checker asks for by meaning.
extern const std::string kArchived;
extern const std::string kCheat;
extern const std::string kCommandLineOnly;
extern const std::string kReadOnly;
extern const std::string kAfterVidRestart;
extern const std::string kAfterSndRestart;
extern const std::string kAfterMapChange;
extern const std::string kAfterGameRestart;
}  // namespace fact

// A whole or decimal number as the base writes it ("-1", "0.5", ".5"), finite.
std::optional<double> parseNumber(std::string_view text);

// Whether value is what a key of "Значения:" stands for: "A–B" the whole
// numbers from A to B, a number the equal numbers ("1.0" is "1"), a word the
// same text with letter case ignored. number: value read as a number, if it is one.
bool choiceHolds(const ValueChoice& choice, std::string_view value, std::optional<double> number);
// A number or a span of numbers, as a key of "Значения:" may be.
bool isNumericKey(std::string_view key);

// A whole number from 0 to 2^32 - 1, as bits can add up to.
bool isBitSum(double number);
// Whether number is a sum of some of the bits of "Биты:".
bool bitsCover(const std::vector<ValueChoice>& bits, double number);
