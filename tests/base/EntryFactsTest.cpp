// The fixed lines of a description, read as the config check reads them.
#include <gtest/gtest.h>

#include "EntryFacts.h"
#include "ScratchDir.h"

namespace {

// Lets each case be written as a UTF-8 literal: the text goes through w1251 and is read with no
// game given.
EntryFacts factsOf(const char* utf8) { return readEntryFacts(w1251(utf8)); }

TEST(EntryFacts, ReadsEveryFixedLine) {
    // The default line's parenthesis is an aside, so the default is "90" alone and the line is no
    // problem. The flags are split at "; " and each part is matched against the vocabulary.
    const EntryFacts f = factsOf(
        "Переменная · Quake 3 1.32 · cgame\r\nТекст.\r\nПо умолчанию: 90 (в OSP: 100)\r\n"
        "Диапазон: 1–160\r\nФлаги: сохраняется в конфиге; только при sv_cheats 1\r\nПример: seta cg_fov 110\r\n");
    EXPECT_TRUE(f.variable);
    EXPECT_EQ(f.defaultValue, "90");
    ASSERT_TRUE(f.range);
    EXPECT_EQ(f.range->min, 1);
    EXPECT_EQ(f.range->max, 160);
    EXPECT_TRUE(f.hasFlag(fact::kArchived));
    EXPECT_TRUE(f.hasFlag(fact::kCheat));
    // A flag counts only when the Flags line names it.
    EXPECT_FALSE(f.hasFlag(fact::kAfterVidRestart));
    // Every line here is well formed and in its fixed order, so nothing is reported.
    EXPECT_TRUE(f.problems.empty());
}

TEST(EntryFacts, ValuesBitsAndLinesBrokenToTheBoxWidth) {
    // The default can sit on the next indented line; the quotes are taken off, leaving "a b". The
    // values line goes on to an indented line, which gives four choices: -1, 0, 1–9 and "a b".
    const EntryFacts values = factsOf(
        "Переменная · OSP\r\nПо умолчанию:\r\n  \"a b\"\r\nЗначения: -1 — авто; 0 — нет; 1–9 — номер;\r\n"
        "  \"a b\" — строка\r\n");
    EXPECT_EQ(values.defaultValue, "a b");
    ASSERT_EQ(values.values.size(), 4u);
    // A range key is kept as written, with its dash.
    EXPECT_EQ(values.values[2].key, w1251("1–9"));
    EXPECT_EQ(values.values[3].key, "a b");
    EXPECT_EQ(values.values[3].meaning, w1251("строка"));
    EXPECT_FALSE(values.valuesOpen());
    // A key in angle brackets stands for any value of that form, so the list is open and does not
    // limit what may be set.
    EXPECT_TRUE(factsOf("Переменная · CPMA\r\nПо умолчанию: 0\r\nЗначения: 0 — нет; <путь> — файл\r\n").valuesOpen());

    // The default 3 is the sum of the listed bits 1 and 2, and the bits must be powers of two
    // (compare the 3 in the broken cases).
    const EntryFacts bits = factsOf("Переменная · CPMA\r\nПо умолчанию: 3\r\nБиты: 1 — первый; 2 — второй\r\n");
    ASSERT_EQ(bits.bits.size(), 2u);
    EXPECT_EQ(bits.bits[1].key, "2");
    EXPECT_TRUE(bits.problems.empty());
}

// A dash instead of a value states that there is no default; the parenthesis after it says why.
TEST(EntryFacts, ADashDefaultStatesThatThereIsNone) {
    const EntryFacts f = factsOf("Переменная · Quake 3 1.32 · система\r\nПо умолчанию: — (дата сборки)\r\n");
    EXPECT_TRUE(f.statesDefault);
    // The default is stated, but it holds no value.
    EXPECT_FALSE(f.defaultValue);
    EXPECT_TRUE(f.problems.empty());
}

TEST(EntryFacts, BrokenLinesAreProblemsNotFacts) {
    struct Case {
        const char* tip;
        const char* why;
    };
    // Each case breaks exactly one rule. "Out of order" puts Flags before the default, and "two
    // value lines" gives both a Range and a Values line.
    for (const Case& c : {Case{"Переменная · X\r\nПо умолчанию: два слова\r\n", "default of two words"},
                          Case{"Переменная · X\r\nДиапазон: от 1 до 2\r\n", "range not MIN–MAX"},
                          Case{"Переменная · X\r\nБиты: 3 — не степень двойки\r\n", "bit not a power of two"},
                          Case{"Переменная · X\r\nЗначения: 1 без пояснения\r\n", "value without meaning"},
                          Case{"Переменная · X\r\nФлаги: сохраняется навсегда\r\n", "flag outside the vocabulary"},
                          Case{"Переменная · X\r\nФлаги: только для чтения\r\nПо умолчанию: 1\r\n", "out of order"},
                          Case{"Переменная · X\r\nДиапазон: 0–1\r\nЗначения: 0 — a; 1 — b\r\n", "two value lines"}}) {
        EXPECT_FALSE(factsOf(c.tip).problems.empty()) << c.why;
    }
    // A range that fails to parse is left unset, not kept in part.
    EXPECT_FALSE(factsOf("Переменная · X\r\nДиапазон: от 1 до 2\r\n").range);
}

// Only a leading minus and a dot on either side are allowed; anything else gives no number, and so
// do inf and nan.
TEST(EntryFacts, NumbersAsTheBaseWritesThem) {
    EXPECT_EQ(parseNumber("-1"), -1);
    EXPECT_EQ(parseNumber("0.5"), 0.5);
    EXPECT_EQ(parseNumber(".5"), 0.5);
    EXPECT_EQ(parseNumber("5."), 5);
    EXPECT_FALSE(parseNumber("+1"));
    EXPECT_FALSE(parseNumber("1x"));
    EXPECT_FALSE(parseNumber(""));
    EXPECT_FALSE(parseNumber("inf"));
    EXPECT_FALSE(parseNumber("nan"));
}

TEST(EntryFacts, AValueAgainstAListedKey) {
    struct Case {
        const char* key;
        const char* value;
        bool holds;
    };
    // A range admits numbers inside its bounds, bounds included, and whole numbers only, so 1.5
    // fails. A number key matches by value, so 1.0 equals 1, and a word key matches ignoring case,
    // Cyrillic included.
    for (const Case& c :
         {Case{"0–3", "2", true}, Case{"0–3", "1.5", false}, Case{"0–3", "4", false}, Case{"0–3", "0–3", false},
          Case{"1", "1.0", true}, Case{"1", "1", true}, Case{"1", "one", false}, Case{"-1", "-1", true},
          Case{"on", "ON", true}, Case{"вкл", "ВКЛ", true}, Case{"on", "of", false}}) {
        const std::string value = w1251(c.value);
        // The value is parsed once and passed both as text and as a number; the choice's meaning
        // "x" plays no part.
        EXPECT_EQ(choiceHolds({w1251(c.key), "x"}, value, parseNumber(value)), c.holds) << c.key << " / " << c.value;
    }
    EXPECT_TRUE(isNumericKey(w1251("1–9")));
    EXPECT_TRUE(isNumericKey("-1"));
    EXPECT_FALSE(isNumericKey("on"));
}

TEST(EntryFacts, SumsOfTheBits) {
    const std::vector<ValueChoice> bits = factsOf("Переменная · X\r\nБиты: 1 — a; 4 — b\r\n").bits;
    struct Case {
        double value;
        bool covered;
    };
    // With bits 1 and 4 only 0, 1, 4 and 5 are sums of the listed bits; 2 and 7 hold a bit that is
    // not listed. 2^32+1 has the low bit 1 but must still fail, so the value is not wrapped to 32
    // bits. Fractions and negatives never count.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{5, true}, Case{2, false}, Case{7, false}, Case{1.5, false},
                          Case{-1, false}, Case{4294967296.0 + 1, false}})
        EXPECT_EQ(bitsCover(bits, c.value), c.covered) << c.value;
}

TEST(EntryFacts, SummaryLineFollowsTheKindLine) {
    struct Case {
        const char* tip;
        const char* summary;
    };
    // When the first line is a kind line ("Команда ·" or "Переменная ·"), the summary is the line
    // after it, or empty if there is none. Otherwise it is the first line itself, and "Переменная
    // величина" has no " · ", so it is no kind line.
    for (const Case& c : {Case{"Команда · Quake 3 1.32\r\nТекст.\r\nЕщё.\r\n", "Текст."},
                          Case{"Переменная · OSP · cgame\r\nУгол.\r\n", "Угол."},
                          Case{"Команда · Quake 3 1.32\r\n", ""}, Case{"Своё описание\r\nещё\r\n", "Своё описание"},
                          Case{"Переменная величина\r\nещё\r\n", "Переменная величина"}, Case{"", ""}})
        EXPECT_EQ(summaryLine(w1251(c.tip)), w1251(c.summary)) << c.tip;
}

// com_maxfps as the base tells it: 1.32's own lines, then Quake3e's and a mod's.
const char* const kPerOrigin =
    "Переменная · Quake 3 1.32, ioquake3, Quake3e, CPMA · движок\r\nТекст.\r\n"
    "По умолчанию: 85\r\nДиапазон: 0–1000\r\nФлаги: сохраняется в конфиге\r\nПример: seta x 1\r\n"
    "В Quake3e:\r\nПо умолчанию: 125\r\nДиапазон: 0–1000\r\n"
    "В CPMA:\r\nПо умолчанию: 0\r\nЗначения: 0 — нет;\r\n  1 — да\r\nФлаги: только для чтения\r\n";

TEST(EntryFacts, EachOriginHasItsOwnBlock) {
    // The kind line's list of origins belongs to the first lines, and each "В …:" header opens a
    // block with its own origins.
    const EntryFactsByOrigin all = readEntryFactsByOrigin(w1251(kPerOrigin));
    EXPECT_EQ(all.first.origins, (std::vector{Origin::Quake3, Origin::Ioquake3, Origin::Quake3e, Origin::Cpma}));
    EXPECT_EQ(all.first.defaultValue, "85");
    ASSERT_EQ(all.blocks.size(), 2u);
    EXPECT_EQ(all.blocks[0].origins, std::vector{Origin::Quake3e});
    for (const OriginBlock& block : all.blocks) {
        EXPECT_TRUE(block.facts.variable);
        // The CPMA block's values continue onto an indented line and still read cleanly.
        EXPECT_TRUE(block.facts.problems.empty());
    }
    struct Case {
        GameProfile game;
        const char* defaultValue;
        bool saved;
    };
    // The mod's block wins over the engine's; a game with neither reads the first lines.
    for (const Case& c :
         {Case{{Engine::Quake3, Mod::Baseq3}, "85", true}, Case{{Engine::Ioquake3, Mod::Osp}, "85", true},
          Case{{Engine::Quake3e, Mod::Baseq3}, "125", false}, Case{{Engine::Quake3e, Mod::Cpma}, "0", false},
          Case{{Engine::Quake3, Mod::Cpma}, "0", false}}) {
        // A block replaces the first lines as a whole, with nothing merged in, so on Quake3e the
        // lost Flags line makes the variable unsaved. For a game whose engine and mod both have a
        // block, the CPMA case shows that the mod's block is chosen.
        const EntryFacts facts = readEntryFacts(w1251(kPerOrigin), c.game);
        EXPECT_EQ(facts.defaultValue, c.defaultValue)
            << static_cast<int>(c.game.engine) << static_cast<int>(c.game.mod);
        EXPECT_EQ(facts.hasFlag(fact::kArchived), c.saved) << c.defaultValue;
    }
    // The CPMA block's two values, one of them on the continued line, are all read.
    EXPECT_EQ(readEntryFacts(w1251(kPerOrigin), {Engine::Quake3, Mod::Cpma}).values.size(), 2u);
}

TEST(EntryFacts, OnlyALineOfKnownOriginsOpensABlock) {
    struct Case {
        const char* line;
        bool opens;
    };
    // A header is "В ", then known origins separated by commas, then ":" ending the line. An
    // unknown spelling, "и" in place of a comma or an empty list does not open a block.
    for (const Case& c : {Case{"В Quake3e:", true}, Case{"В ioquake3, Quake3e:", true}, Case{"В Team Arena:", true},
                          Case{"В Quake3e: сохраняется иначе", false}, Case{"В Quake3e", false},
                          Case{"В Quake 3e:", false}, Case{"В ioquake3 и Quake3e:", false}, Case{"В :", false}})
        EXPECT_EQ(originBlockHeader(w1251(c.line)).has_value(), c.opens) << c.line;
    // A text line that only starts like one stays text: the first lines keep their default.
    EXPECT_EQ(factsOf("Переменная · Quake3e\r\nВ Quake3e: иначе.\r\nПо умолчанию: 1\r\n").defaultValue, "1");
}

// The first lines are in order, but the OSP block puts Flags before the default, so the problem is
// reported in the block alone.
TEST(EntryFacts, ABlockChecksItsOwnLines) {
    const EntryFactsByOrigin all = readEntryFactsByOrigin(
        w1251("Переменная · Quake 3 1.32, OSP\r\nПо умолчанию: 1\r\nФлаги: только при sv_cheats 1\r\n"
              "В OSP:\r\nФлаги: сохраняется в конфиге\r\nПо умолчанию: 1\r\n"));
    EXPECT_TRUE(all.first.problems.empty());
    ASSERT_EQ(all.blocks.size(), 1u);
    EXPECT_FALSE(all.blocks[0].facts.problems.empty()) << "out of order inside the block";
}

}  // namespace
