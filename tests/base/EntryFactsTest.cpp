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
    for (const Case& c :
         {Case{"0–3", "2", true}, Case{"0–3", "1.5", false}, Case{"0–3", "4", false}, Case{"0–3", "0–3", false},
          Case{"1", "1.0", true}, Case{"1", "1", true}, Case{"1", "one", false}, Case{"-1", "-1", true},
          Case{"on", "ON", true}, Case{"вкл", "ВКЛ", true}, Case{"on", "of", false}}) {
        const std::string value = w1251(c.value);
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
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{5, true}, Case{2, false}, Case{7, false}, Case{1.5, false},
                          Case{-1, false}, Case{4294967296.0 + 1, false}})
        EXPECT_EQ(bitsCover(bits, c.value), c.covered) << c.value;
}

TEST(EntryFacts, SummaryLineFollowsTheKindLine) {
    struct Case {
        const char* tip;
        const char* summary;
    };
    for (const Case& c : {Case{"Команда · Quake 3 1.32\r\nТекст.\r\nЕщё.\r\n", "Текст."},
                          Case{"Переменная · OSP · cgame\r\nУгол.\r\n", "Угол."},
                          Case{"Команда · Quake 3 1.32\r\n", ""}, Case{"Своё описание\r\nещё\r\n", "Своё описание"},
                          Case{"Переменная величина\r\nещё\r\n", "Переменная величина"}, Case{"", ""}})
        EXPECT_EQ(summaryLine(w1251(c.tip)), w1251(c.summary)) << c.tip;
}

}  // namespace
