/*
 * Reads structured facts out of an entry's description: the first line gives kind and origins, and
 * later lines with fixed prefixes give default, range, values, bits and flags.
 * readEntryFactsByOrigin splits the tip into CR LF lines and joins each prefixed line with its
 * continuation lines. It hands the result to a FactReader, starting a fresh EntryFacts at each
 * origin block header. FactReader records malformed or misordered lines in problems rather than
 * failing. forGame picks the block for a game, and parseNumber, choiceHolds and bitsCover test
 * values against the facts.
 */
#include "EntryFacts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "Cp1251.h"

namespace fact {
// Flag texts, converted once at static initialisation so they compare byte for byte with cp1251
// descriptions.
const std::string kArchived = cp1251::fromUtf8("сохраняется в конфиге");
const std::string kCheat = cp1251::fromUtf8("только при sv_cheats 1");
const std::string kCommandLineOnly = cp1251::fromUtf8("только из командной строки");
const std::string kReadOnly = cp1251::fromUtf8("только для чтения");
const std::string kAfterVidRestart = cp1251::fromUtf8("после vid_restart");
const std::string kAfterSndRestart = cp1251::fromUtf8("после snd_restart");
const std::string kAfterMapChange = cp1251::fromUtf8("после смены карты");
const std::string kAfterGameRestart = cp1251::fromUtf8("после перезапуска игры");
}  // namespace fact

namespace {

const std::string kCommand = cp1251::fromUtf8("Команда");
const std::string kVariable = cp1251::fromUtf8("Переменная");
const std::string kKindEnd = cp1251::fromUtf8(" · ");
const std::string kDefault = cp1251::fromUtf8("По умолчанию:");
const std::string kRange = cp1251::fromUtf8("Диапазон:");
const std::string kValues = cp1251::fromUtf8("Значения:");
const std::string kBits = cp1251::fromUtf8("Биты:");
const std::string kFlags = cp1251::fromUtf8("Флаги:");
const std::string kAtLeast = cp1251::fromUtf8("не меньше ");
const std::string kAtMost = cp1251::fromUtf8("не больше ");
const std::string kEnDash = cp1251::fromUtf8("–");
const std::string kMeaningDash = cp1251::fromUtf8(" — ");
const std::string kNoDefault = cp1251::fromUtf8("—");  // worked out at run time, or gone
const std::string kItemSeparator = "; ";
const std::string kContinuation = "  ";
const std::string kBlockStart = cp1251::fromUtf8("В ");
const std::string kOriginSeparator = ", ";

std::string_view firstLine(std::string_view text) { return text.substr(0, text.find("\r\n")); }

// "Команда · ..." or "Переменная · ...", as the shipped base starts each description.
bool namesKind(std::string_view line) {
    for (const std::string* kind : {&kCommand, &kVariable})
        if (line.starts_with(*kind) && line.substr(kind->size()).starts_with(kKindEnd)) return true;
    return false;
}

// Empty text gives no lines, and a final CR LF adds no empty line: "a\r\n\r\nb\r\n" gives a, an
// empty line, b.
std::vector<std::string_view> splitLines(std::string_view tip) {
    std::vector<std::string_view> lines;
    while (!tip.empty()) {
        const size_t end = tip.find("\r\n");
        lines.push_back(tip.substr(0, end));
        tip = end == std::string_view::npos ? std::string_view{} : tip.substr(end + 2);
    }
    return lines;
}

// Always yields at least one item: "" gives one empty item, and "a; " gives a and an empty item.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> items;
    for (;;) {
        const size_t at = text.find(separator);
        items.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return items;
        text.remove_prefix(at + separator.size());
    }
}

std::vector<std::string_view> splitItems(std::string_view text) { return split(text, kItemSeparator); }

// All or nothing: one unknown name makes the whole list unreadable.
std::optional<std::vector<Origin>> originsOf(std::string_view list) {
    std::vector<Origin> origins;
    for (std::string_view name : split(list, kOriginSeparator)) {
        const auto origin = originNamed(name);
        if (!origin) return std::nullopt;
        origins.push_back(*origin);
    }
    return origins;
}

// "Kind · Origin, Origin[ · module]"; nothing readable on a user's own first line.
std::vector<Origin> entryOrigins(std::string_view line) {
    if (!namesKind(line)) return {};
    // The origin list runs from past the first kKindEnd to the next one; an unknown origin gives
    // an empty list.
    line.remove_prefix(line.find(kKindEnd) + kKindEnd.size());
    return originsOf(line.substr(0, line.find(kKindEnd))).value_or(std::vector<Origin>{});
}

// "VALUE" or "VALUE (note)"; the note is free text.
std::string_view withoutNote(std::string_view text) {
    // Only a trailing ")" with an earlier " (" counts as a note: "1 (max)" gives 1, while "(x)"
    // stays whole.
    const size_t at = text.find(" (");
    if (at == std::string_view::npos || text.back() != ')') return text;
    return text.substr(0, at);
}

bool isWord(std::string_view text) { return !text.empty() && text.find(' ') == std::string_view::npos; }

// Quotes at both ends and none inside: "a b" is quoted, "a"b" is not.
bool isQuoted(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
           text.substr(1, text.size() - 2).find('"') == std::string_view::npos;
}

std::optional<std::pair<double, double>> parseSpan(std::string_view key) {
    // The search starts at 1 so the low bound is never empty: "0–10" gives 0 and 10, and "5–1" is
    // refused.
    const size_t dash = key.find(kEnDash, 1);
    if (dash == std::string_view::npos) return std::nullopt;
    const auto low = parseNumber(key.substr(0, dash));
    const auto high = parseNumber(key.substr(dash + kEnDash.size()));
    if (!low || !high || *low > *high) return std::nullopt;
    return std::pair{*low, *high};
}

bool isPowerOfTwo(std::string_view key) {
    const auto n = parseNumber(key);
    // Integers 1 to 2^32, with 1 counting as 2^0. 8 passes since 8 & 7 is 0; 6 fails since 6 & 5
    // is 4.
    if (!n || *n < 1 || *n != std::floor(*n) || *n > 4294967296.0) return false;
    const auto v = static_cast<unsigned long long>(*n);
    return (v & (v - 1)) == 0;
}

class FactReader {
public:
    explicit FactReader(EntryFacts& facts) : facts_(facts) {}

    void read(std::string_view prefix, std::string_view text) {
        // Default ranks 0; Range, Values and Bits rank 1; Flags ranks 2. Each line must rank above
        // the last, so at most one of the middle three fits. A misplaced line is still read after
        // the problem is noted: Flags then Default stores the default too.
        const int rank = prefix == kDefault ? 0 : prefix == kFlags ? 2 : 1;
        if (rank <= lastRank_) problem(prefix, "out of order or given twice");
        lastRank_ = std::max(lastRank_, rank);
        if (prefix == kDefault)
            readDefault(text);
        else if (prefix == kRange)
            readRange(text);
        else if (prefix == kValues)
            facts_.values = readChoices(prefix, text, false);
        else if (prefix == kBits)
            facts_.bits = readChoices(prefix, text, true);
        else
            readFlags(text);
    }

private:
    void problem(std::string_view prefix, const std::string& why) {
        facts_.problems.push_back(std::string(prefix) + why);
    }

    void readDefault(std::string_view text) {
        const std::string_view value = withoutNote(text);
        // Set even when the value is kNoDefault or malformed, because the line was there.
        facts_.statesDefault = true;
        if (value == kNoDefault) return;
        // Quoted is tested first, so "a b" keeps its blank and loses its quotes.
        if (isQuoted(value))
            facts_.defaultValue = std::string(value.substr(1, value.size() - 2));
        else if (isWord(value))
            facts_.defaultValue = std::string(value);
        else
            problem(kDefault, "one word or a quoted text, then an optional (note)");
    }

    void readRange(std::string_view text) {
        const std::string_view bounds = withoutNote(text);
        ValueRange range;
        // A one-sided bound leaves the other side empty. A bound that fails parseNumber, or a span
        // with min above max, leaves both empty and is reported instead of stored.
        if (bounds.starts_with(kAtLeast)) {
            range.min = parseNumber(bounds.substr(kAtLeast.size()));
        } else if (bounds.starts_with(kAtMost)) {
            range.max = parseNumber(bounds.substr(kAtMost.size()));
        } else if (const auto span = parseSpan(bounds)) {
            range = {span->first, span->second};
        }
        if (!range.min && !range.max) return problem(kRange, "MIN–MAX, не меньше MIN or не больше MAX");
        facts_.range = range;
    }

    std::vector<ValueChoice> readChoices(std::string_view prefix, std::string_view text, bool bits) {
        std::vector<ValueChoice> choices;
        for (std::string_view item : splitItems(text)) {
            const size_t dash = item.find(kMeaningDash);
            const std::string_view key = item.substr(0, dash);
            // Bit keys must be powers of two; value keys must be one word or a quoted text.
            const bool keyOk = bits ? isPowerOfTwo(key) : isWord(key) || isQuoted(key);
            // Refused: no kMeaningDash, a bad key, or nothing after the dash. Refused items are
            // reported and skipped; the rest are kept.
            if (dash == std::string_view::npos || !keyOk || dash + kMeaningDash.size() == item.size()) {
                problem(prefix, "item '" + std::string(item) + "' is not KEY — meaning");
                continue;
            }
            choices.push_back({std::string(isQuoted(key) ? key.substr(1, key.size() - 2) : key),
                               std::string(item.substr(dash + kMeaningDash.size()))});
        }
        return choices;
    }

    void readFlags(std::string_view text) {
        const auto& known = knownFlags();
        // Each item must equal a known flag exactly; known ones are kept in order, repeats
        // included.
        for (std::string_view flag : splitItems(text)) {
            if (std::find(known.begin(), known.end(), flag) == known.end())
                problem(kFlags, "unknown flag '" + std::string(flag) + "'");
            else
                facts_.flags.emplace_back(flag);
        }
    }

    EntryFacts& facts_;
    // Starts below every rank, so the first fact line of any kind is in order.
    int lastRank_ = -1;
};

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    // The whole text must be a finite number: "1.5" gives 1.5, while " 1", "1.5x", "+1" and "inf"
    // give nothing.
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool choiceHolds(const ValueChoice& choice, std::string_view value, std::optional<double> number) {
    // A span key needs a whole number inside it: key 0–3 holds 2 but not 2.5. A numeric key
    // compares numbers, so key 1 holds 1.0; any other key compares text case-insensitively.
    if (const auto span = parseSpan(choice.key))
        return number && *number == std::floor(*number) && *number >= span->first && *number <= span->second;
    if (const auto keyNumber = parseNumber(choice.key)) return number && *number == *keyNumber;
    return cp1251::upper(choice.key) == cp1251::upper(value);
}

bool isNumericKey(std::string_view key) { return parseNumber(key) || parseSpan(key); }

bool isBitSum(double number) { return number >= 0 && number == std::floor(number) && number <= 4294967295.0; }

bool bitsCover(const std::vector<ValueChoice>& bits, double number) {
    if (!isBitSum(number)) return false;
    std::uint64_t described = 0;
    // Keys that do not parse add nothing. With bits 1, 2 and 8, described is 11: 10 is covered, 4
    // is not, and 0 always is.
    for (const ValueChoice& bit : bits) described |= static_cast<std::uint64_t>(parseNumber(bit.key).value_or(0));
    return (static_cast<std::uint64_t>(number) & ~described) == 0;
}

const std::vector<std::string>& knownFlags() {
    // Built once, on the first call: the eight fact constants, then six more texts.
    static const std::vector<std::string> flags = [] {
        std::vector<std::string> out = {fact::kArchived,       fact::kAfterVidRestart,  fact::kAfterSndRestart,
                                        fact::kAfterMapChange, fact::kAfterGameRestart, fact::kCommandLineOnly,
                                        fact::kCheat,          fact::kReadOnly};
        for (const char* utf8 :
             {"сохраняется в конфиге, если отличается от умолчания", "только на сервере", "передается в userinfo",
              "передается в serverinfo", "передается клиентам", "защищена от сервера и мода"})
            out.push_back(cp1251::fromUtf8(utf8));
        return out;
    }();
    return flags;
}

bool EntryFacts::hasFlag(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

bool EntryFacts::valuesOpen() const {
    return std::any_of(values.begin(), values.end(), [](const ValueChoice& c) {
        // An open value list has a bracketed key like <x> with at least one byte inside; "<>" does
        // not count.
        return c.key.size() > 2 && c.key.front() == '<' && c.key.back() == '>';
    });
}

std::optional<std::vector<Origin>> originBlockHeader(std::string_view line) {
    // A block header starts with kBlockStart and ends with a colon; a list naming an unknown
    // origin leaves it an ordinary line.
    if (!line.starts_with(kBlockStart) || !line.ends_with(':')) return std::nullopt;
    return originsOf(line.substr(kBlockStart.size(), line.size() - kBlockStart.size() - 1));
}

const EntryFacts& EntryFactsByOrigin::forGame(const GameProfile& game) const {
    const auto blockOf = [&](std::optional<Origin> origin) -> const EntryFacts* {
        for (const OriginBlock& block : blocks)
            if (origin && std::find(block.origins.begin(), block.origins.end(), *origin) != block.origins.end())
                return &block.facts;
        return nullptr;
    };
    // The mod's block wins over the engine's, and the first listing block wins among several. The
    // general facts are the fallback.
    if (const EntryFacts* mod = blockOf(originOf(game.mod))) return *mod;
    if (const EntryFacts* engine = blockOf(originOf(game.engine))) return *engine;
    return first;
}

EntryFactsByOrigin readEntryFactsByOrigin(std::string_view tip) {
    EntryFactsByOrigin all;
    const std::vector<std::string_view> lines = splitLines(tip);
    if (lines.empty()) return all;
    all.first.variable = lines.front().starts_with(kVariable);
    all.first.origins = entryOrigins(lines.front());
    // Optional so the reader, which holds a reference, can be rebuilt for each block.
    std::optional<FactReader> reader(std::in_place, all.first);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (auto origins = originBlockHeader(lines[i])) {
            // A block starts from empty facts, keeping only the entry's kind and origins. Facts
            // given before the first block are not carried in, and ordering starts afresh.
            all.blocks.push_back({std::move(*origins), {}});
            EntryFacts& facts = all.blocks.back().facts;
            facts.variable = all.first.variable;
            facts.origins = all.first.origins;
            reader.emplace(facts);
            continue;
        }
        for (const std::string* prefix : {&kDefault, &kRange, &kValues, &kBits, &kFlags}) {
            if (!lines[i].starts_with(*prefix)) continue;
            std::string text(lines[i].substr(prefix->size()));
            // Following lines opening with kContinuation are joined with one blank; leading blanks
            // are then trimmed.
            while (i + 1 < lines.size() && lines[i + 1].starts_with(kContinuation))
                text += " " + std::string(lines[++i].substr(kContinuation.size()));
            text.erase(0, text.find_first_not_of(' '));
            reader->read(*prefix, text);
            break;
        }
    }
    return all;
}

EntryFacts readEntryFacts(std::string_view tip) { return readEntryFactsByOrigin(tip).first; }

EntryFacts readEntryFacts(std::string_view tip, const GameProfile& game) {
    // The chosen facts are copied out before the temporary result is destroyed at the end of the
    // statement.
    return readEntryFactsByOrigin(tip).forGame(game);
}

std::string_view summaryLine(std::string_view tip) {
    const std::string_view first = firstLine(tip);
    // When the first line names the kind, the summary is the second line, or empty if there is
    // none.
    if (!namesKind(first)) return first;
    return first.size() == tip.size() ? std::string_view() : firstLine(tip.substr(first.size() + 2));
}
