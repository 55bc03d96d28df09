// The fixed lines of a description, read as the config check reads them.
#include <gtest/gtest.h>

#include "EntryFacts.h"
#include "ScratchDir.h"

namespace {

EntryFacts factsOf(const char* utf8) { return readEntryFacts(w1251(utf8)); }

TEST(EntryFacts, ReadsEveryFixedLine) {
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
    EXPECT_FALSE(f.hasFlag(fact::kAfterVidRestart));
    EXPECT_TRUE(f.problems.empty());
}

TEST(EntryFacts, ValuesBitsAndLinesBrokenToTheBoxWidth) {
    const EntryFacts values = factsOf(
        "Переменная · OSP\r\nПо умолчанию:\r\n  \"a b\"\r\nЗначения: -1 — авто; 0 — нет; 1–9 — номер;\r\n"
        "  \"a b\" — строка\r\n");
    EXPECT_EQ(values.defaultValue, "a b");
    ASSERT_EQ(values.values.size(), 4u);
    EXPECT_EQ(values.values[2].key, w1251("1–9"));
    EXPECT_EQ(values.values[3].key, "a b");
    EXPECT_EQ(values.values[3].meaning, w1251("строка"));
    EXPECT_FALSE(values.valuesOpen());
    EXPECT_TRUE(factsOf("Переменная · CPMA\r\nПо умолчанию: 0\r\nЗначения: 0 — нет; <путь> — файл\r\n").valuesOpen());

    const EntryFacts bits = factsOf("Переменная · CPMA\r\nПо умолчанию: 3\r\nБиты: 1 — первый; 2 — второй\r\n");
    ASSERT_EQ(bits.bits.size(), 2u);
    EXPECT_EQ(bits.bits[1].key, "2");
    EXPECT_TRUE(bits.problems.empty());
}

TEST(EntryFacts, ADashDefaultStatesThatThereIsNone) {
    const EntryFacts f = factsOf("Переменная · Quake 3 1.32 · система\r\nПо умолчанию: — (дата сборки)\r\n");
    EXPECT_TRUE(f.statesDefault);
    EXPECT_FALSE(f.defaultValue);
    EXPECT_TRUE(f.problems.empty());
}

TEST(EntryFacts, BrokenLinesAreProblemsNotFacts) {
    struct Case {
        const char* tip;
        const char* why;
    };
    for (const Case& c : {Case{"Переменная · X\r\nПо умолчанию: два слова\r\n", "default of two words"},
                          Case{"Переменная · X\r\nДиапазон: от 1 до 2\r\n", "range not MIN–MAX"},
                          Case{"Переменная · X\r\nБиты: 3 — не степень двойки\r\n", "bit not a power of two"},
                          Case{"Переменная · X\r\nЗначения: 1 без пояснения\r\n", "value without meaning"},
                          Case{"Переменная · X\r\nФлаги: сохраняется навсегда\r\n", "flag outside the vocabulary"},
                          Case{"Переменная · X\r\nФлаги: только для чтения\r\nПо умолчанию: 1\r\n", "out of order"},
                          Case{"Переменная · X\r\nДиапазон: 0–1\r\nЗначения: 0 — a; 1 — b\r\n", "two value lines"}}) {
        EXPECT_FALSE(factsOf(c.tip).problems.empty()) << c.why;
    }
    EXPECT_FALSE(factsOf("Переменная · X\r\nДиапазон: от 1 до 2\r\n").range);
}

TEST(EntryFacts, NumbersAsTheBaseWritesThem) {
    EXPECT_EQ(parseNumber("-1"), -1);
    EXPECT_EQ(parseNumber("0.5"), 0.5);
    EXPECT_FALSE(parseNumber("+1"));
    EXPECT_FALSE(parseNumber("1x"));
    EXPECT_FALSE(parseNumber(""));
}

}  // namespace
