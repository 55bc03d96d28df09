#include <gtest/gtest.h>

#include "CheckBase.h"
#include "Cp1251.h"
#include "lookup/NameCompletions.h"

namespace {

TEST(NameCompletions, EachNameOnceInTheListOrderWithItsSummary) {
    // A user's own entries have no kind line; a name given twice shows its last entry.
    const CommandBase base = baseFromText(
        "[cg_fov]\nПеременная · Quake 3 1.32 · cgame\nУгол обзора.\nПо умолчанию: 90\n"
        "[CG_draw2d]\nРисовать интерфейс.\n"
        "[Cg_Fov]\nМоё описание.\n"
        "[+attack]\nКоманда · Quake 3 1.32 · клиент\n"
        "[bind]\n");
    const NameCompletions names(base);
    std::vector<std::pair<std::string, std::string>> items;
    for (const CompletionItem& item : names.items()) items.emplace_back(item.name, cp1251::toUtf8(item.summary));
    EXPECT_EQ(items,
              (std::vector<std::pair<std::string, std::string>>{
                  {"+attack", ""}, {"bind", ""}, {"CG_draw2d", "Рисовать интерфейс."}, {"Cg_Fov", "Моё описание."}}));

    const auto span = names.startingWith("cg_");
    EXPECT_EQ(span.first, 2u);
    EXPECT_EQ(span.count, 2u);
    EXPECT_EQ(names.startingWith("").count, 4u);
    EXPECT_EQ(names.startingWith("x").count, 0u);
}

}  // namespace
