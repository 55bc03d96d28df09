/*
 * Checks the message FileError builds for each FileFault: what() gives a Russian phrase in
 * Windows-1251 followed by the path, and inFrameworkWords() keeps the fault but swaps in the
 * framework's English phrase for Open and Save. For the other faults it falls back to the Russian
 * text.
 */
#include <gtest/gtest.h>

#include "FileError.h"
#include "ScratchDir.h"

namespace {

TEST(FileError, SaysWhatFailedInRussianAndInTheFrameworksWordsWhereItHasThem) {
    const std::filesystem::path path = std::filesystem::path(u8"Конфиг Ελληνικά.cfg");
    // The Greek word has no Windows-1251 letters, so each of its eight characters is expected as a
    // question mark, while the Cyrillic part is converted.
    const std::string shown = w1251("Конфиг ") + std::string(8, '?') + ".cfg";
    const struct {
        FileFault fault;
        std::string russian, framework;
    } cases[] = {
        {FileFault::Open, "Не могу открыть файл ", "Cannot open file "},
        {FileFault::Save, "Не могу записать файл ", "Cannot create file "},
        {FileFault::NotAFile, "Это не файл: ", ""},
        {FileFault::Read, "Ошибка чтения файла ", ""},
        {FileFault::Append, "Ошибка записи в файл ", ""},
        {FileFault::DanglingLink, "Ссылка никуда не ведет: ", ""},
        {FileFault::Busy, "Файл занят другой копией программы: ", ""},
    };
    for (const auto& c : cases) {
        const FileError error(c.fault, path);
        EXPECT_EQ(error.what(), w1251(c.russian) + shown);
        const std::string framework = c.framework.empty() ? w1251(c.russian) + shown : c.framework + shown;
        EXPECT_EQ(error.inFrameworkWords().what(), framework);
        EXPECT_EQ(error.inFrameworkWords().fault(), c.fault);
    }
    // TooLarge also takes a byte count: 20'000'000 bytes are expected to show as 20 in the
    // message.
    EXPECT_EQ(FileError(FileFault::TooLarge, path, 20'000'000).what(), w1251("Файл слишком большой (20 МБ): ") + shown);
}

}  // namespace
