#pragma once
// The main window's own texts, in UTF-8; they reach the widgets through
// cp1251::fromUtf8 like every other text of the program.

namespace glav {

constexpr const char* kBaseMissing = "Ошибка! Не могу найти файл базы base.tnw";
constexpr const char* kCount = "Команд в базе :  ";
constexpr const char* kFound = "Найдено команд: ";
constexpr const char* kSearchFound = "Найдено команд : ";
constexpr const char* kNothingFound = "Ничего не найдено!";
constexpr const char* kCommand = "Команда ";
constexpr const char* kExists = " уже есть !";
constexpr const char* kAdded = " добавлена!";
constexpr const char* kBadName = "Недопустимый символ в имени!";
constexpr const char* kNick = "Pelda";
constexpr const char* kNickReply = "А это я :)";

constexpr const char* kLookupTitle = "Введите команду :";
constexpr const char* kAddTitle = "Добавление новой команды :";
constexpr const char* kSearchTitle = "Поиск в описании:";
constexpr const char* kNewCommand = "Введите новую команду";
constexpr const char* kNewDescription = "Введите описание";
constexpr const char* kKeyword = "Ключевое слово или фраза";

}  // namespace glav
