/*
 * Judges a value by the first kind of fact the variable has: a range, else a closed list of
 * values, else bits. The message is built in Windows-1251 from CheckTexts pieces. The value is
 * read once with configNumber, and that one number serves whichever check runs.
 */
#include "ValueCheck.h"

#include <charconv>
#include <vector>

#include "CheckTexts.h"
#include "Cp1251.h"

namespace {

// Converted once so the dash matches the Windows-1251 of the other pieces.
const std::string kEnDash = cp1251::fromUtf8("–");
constexpr std::size_t kListedChoices = 12;

std::string numberText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Gives an empty text when to_chars reports an error.
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string quotedValue(std::string_view value) { return text::kOpenQuote + std::string(value) + text::kCloseQuote; }

std::string listedKeys(const std::vector<ValueChoice>& choices) {
    std::string list;
    // Lists at most kListedChoices keys, comma-separated, with the marker added when more are left
    // out.
    for (std::size_t i = 0; i < choices.size() && i < kListedChoices; ++i) list += (i ? ", " : "") + choices[i].key;
    if (choices.size() > kListedChoices) list += text::kListGoesOn;
    return list;
}

std::string notANumber(std::string_view value) { return text::kValue + quotedValue(value) + text::kNotANumber; }

std::optional<std::string> rangeProblem(const ValueRange& range, std::string_view value, double number) {
    if (range.holds(number)) return std::nullopt;
    const std::string prefix = text::kValue + std::string(value);
    // Both bounds give a span such as "0–100"; with one bound, the message names only that side.
    if (range.min && range.max)
        return prefix + text::kOutOfRange + numberText(*range.min) + kEnDash + numberText(*range.max);
    if (range.min) return prefix + text::kBelow + numberText(*range.min);
    return prefix + text::kAbove + numberText(*range.max);
}

std::optional<std::string> choiceProblem(const std::vector<ValueChoice>& values, std::string_view value,
                                         std::optional<double> number) {
    bool allNumeric = true;
    for (const ValueChoice& choice : values) {
        // Any matching choice ends the check. If none matches, every key is numeric and the value
        // is no number, the message asks for a number instead: keys "0", "1", "2" with value "on"
        // give notANumber.
        if (choiceHolds(choice, value, number)) return std::nullopt;
        allNumeric = allNumeric && isNumericKey(choice.key);
    }
    if (allNumeric && !number) return notANumber(value);
    return text::kNoValue + quotedValue(value) + text::kNotAmongValues + listedKeys(values);
}

// Only a sum with bits the base does not describe is flagged; a value that is
// no sum of bits at all (negative, fractional) is left alone.
std::optional<std::string> bitsProblem(const std::vector<ValueChoice>& bits, std::string_view value, double number) {
    if (!isBitSum(number) || bitsCover(bits, number)) return std::nullopt;
    return text::kInValue + std::string(value) + text::kUndescribedBits + listedKeys(bits);
}

}  // namespace

std::optional<double> configNumber(std::string_view text) {
    // Only a "+" followed by something other than "-" is dropped: "+1" is read as "1", while "+-1"
    // and a lone "+" go to parseNumber as written.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return parseNumber(text);
}

std::optional<std::string> valueProblem(const EntryFacts& facts, std::string_view value) {
    const std::optional<double> number = configNumber(value);
    // A range decides alone, even when values or bits are also given.
    if (facts.range) return number ? rangeProblem(*facts.range, value, *number) : notANumber(value);
    // An open list of values skips to the bits check.
    if (!facts.values.empty() && !facts.valuesOpen()) return choiceProblem(facts.values, value, number);
    if (!facts.bits.empty()) return number ? bitsProblem(facts.bits, value, *number) : notANumber(value);
    return std::nullopt;
}

bool sameValue(std::string_view a, std::string_view b) {
    const auto x = configNumber(a);
    const auto y = configNumber(b);
    // Two numbers compare by value and two texts byte for byte, so "abc" and "ABC" differ. A
    // number paired with a non-number is compared as text.
    return x && y ? *x == *y : a == b;
}
