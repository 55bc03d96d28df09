#include "ValueCheck.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "CheckTexts.h"
#include "Cp1251.h"

namespace {

const std::string kEnDash = cp1251::fromUtf8("–");
constexpr std::size_t kListedChoices = 12;

std::string numberText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string quotedValue(std::string_view value) { return text::kOpenQuote + std::string(value) + text::kCloseQuote; }

struct Span {
    double low;
    double high;
};

// A key "A–B" of whole numbers.
std::optional<Span> spanOf(std::string_view key) {
    const std::size_t dash = key.find(kEnDash, 1);
    if (dash == std::string_view::npos) return std::nullopt;
    const auto low = parseNumber(key.substr(0, dash));
    const auto high = parseNumber(key.substr(dash + kEnDash.size()));
    if (!low || !high) return std::nullopt;
    return Span{*low, *high};
}

bool isNumericKey(std::string_view key) { return parseNumber(key) || spanOf(key); }

bool matchesKey(std::string_view key, std::string_view value, std::optional<double> number) {
    if (const auto span = spanOf(key))
        return number && *number == std::floor(*number) && *number >= span->low && *number <= span->high;
    if (const auto keyNumber = parseNumber(key)) return number && *number == *keyNumber;
    return cp1251::upper(key) == cp1251::upper(value);
}

std::string listedKeys(const std::vector<ValueChoice>& choices) {
    std::string list;
    for (std::size_t i = 0; i < choices.size() && i < kListedChoices; ++i) list += (i ? ", " : "") + choices[i].key;
    if (choices.size() > kListedChoices) list += text::kListGoesOn;
    return list;
}

std::string notANumber(std::string_view value) { return text::kValue + quotedValue(value) + text::kNotANumber; }

std::optional<std::string> rangeProblem(const ValueRange& range, std::string_view value, double number) {
    const std::string prefix = text::kValue + std::string(value);
    if (range.min && range.max && (number < *range.min || number > *range.max))
        return prefix + text::kOutOfRange + numberText(*range.min) + kEnDash + numberText(*range.max);
    if (range.min && !range.max && number < *range.min) return prefix + text::kBelow + numberText(*range.min);
    if (range.max && !range.min && number > *range.max) return prefix + text::kAbove + numberText(*range.max);
    return std::nullopt;
}

std::optional<std::string> choiceProblem(const std::vector<ValueChoice>& values, std::string_view value,
                                         std::optional<double> number) {
    bool allNumeric = true;
    for (const ValueChoice& choice : values) {
        if (matchesKey(choice.key, value, number)) return std::nullopt;
        allNumeric = allNumeric && isNumericKey(choice.key);
    }
    if (allNumeric && !number) return notANumber(value);
    return text::kNoValue + quotedValue(value) + text::kNotAmongValues + listedKeys(values);
}

std::optional<std::string> bitsProblem(const std::vector<ValueChoice>& bits, std::string_view value, double number) {
    if (number < 0 || number != std::floor(number) || number > 4294967295.0) return std::nullopt;
    std::uint64_t described = 0;
    for (const ValueChoice& bit : bits) described |= static_cast<std::uint64_t>(*parseNumber(bit.key));
    if ((static_cast<std::uint64_t>(number) & ~described) == 0) return std::nullopt;
    return text::kInValue + std::string(value) + text::kUndescribedBits + listedKeys(bits);
}

}  // namespace

std::optional<double> configNumber(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::string> valueProblem(const EntryFacts& facts, std::string_view value) {
    const std::optional<double> number = configNumber(value);
    if (facts.range) return number ? rangeProblem(*facts.range, value, *number) : notANumber(value);
    if (!facts.values.empty() && !facts.valuesOpen()) return choiceProblem(facts.values, value, number);
    if (!facts.bits.empty()) return number ? bitsProblem(facts.bits, value, *number) : notANumber(value);
    return std::nullopt;
}

bool sameValue(std::string_view a, std::string_view b) {
    const auto x = configNumber(a);
    const auto y = configNumber(b);
    return x && y ? *x == *y : a == b;
}
