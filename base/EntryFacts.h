#pragma once
// The fixed lines of a description, read the way a program can rely on:
//   По умолчанию: VALUE [(note)]                     ("—": none fixed)
//   Диапазон: MIN–MAX | не меньше MIN | не больше MAX [(note)]
//   Значения: KEY — meaning; KEY — meaning; ...      (the complete set, unless
//             a KEY in angle brackets, "<путь>", stands for values of a form)
//   Биты: 1 — meaning; 2 — meaning; ...              (any sum of them)
//   Флаги: flag; flag; ...                           (fixed vocabulary)
// A fixed line may go on over lines that start with two blanks. All text is
// Windows-1251, as the base holds it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ValueRange {
    std::optional<double> min;
    std::optional<double> max;
};

// One listed value: a number, a span of whole numbers "A–B", or a word.
struct ValueChoice {
    std::string key;
    std::string meaning;
};

struct EntryFacts {
    bool variable = false;                    // the first line names the kind "Переменная"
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

EntryFacts readEntryFacts(std::string_view tip);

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

// A whole or decimal number as the base writes it ("-1", "0.5").
std::optional<double> parseNumber(std::string_view text);
