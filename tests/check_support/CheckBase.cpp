/*
 * Builds the command base the check tests use from UTF-8 text embedded here. The text is converted
 * to the program's Windows-1251 bytes with CR LF breaks and handed to baseFromBytes. checkBase
 * loads the embedded text once and returns the same base on every call, and baseFromText lets
 * tests load any other text the same way. Entries carry a kind line and description, and may add a
 * default, a range, a list of values, bits or flags.
 */
#include "CheckBase.h"

#include <string>

#include "BaseLoader.h"
#include "Cp1251.h"
#include "TextFile.h"

namespace {

// Variables with a range, a value list, bits, each blocking flag and a latch;
// the engine commands the check reads; a few commands binds use.
constexpr std::string_view kBase = R"([bind]
Команда · Quake 3 1.32 · клиент
Назначает клавише команду.

[unbind]
Команда · Quake 3 1.32 · клиент
Снимает назначение с клавиши.

[unbindall]
Команда · Quake 3 1.32 · клиент
Снимает все назначения.

[set]
Команда · Quake 3 1.32 · движок
Задаёт переменную.

[seta]
Команда · Quake 3 1.32 · движок
Задаёт переменную и сохраняет её в конфиге.

[reset]
Команда · Quake 3 1.32 · движок
Возвращает переменной значение по умолчанию.

[toggle]
Команда · Quake 3 1.32 · движок
Переключает переменную между 0 и 1.

[vstr]
Команда · Quake 3 1.32 · движок
Выполняет значение переменной как команды.

[echo]
Команда · Quake 3 1.32 · движок
Печатает текст в консоль.

[vid_restart]
Команда · Quake 3 1.32 · клиент
Перезапускает рендерер.

[+attack]
Команда · Quake 3 1.32 · клиент
Стрельба, пока клавиша нажата.

[+zoom]
Команда · Quake 3 1.32 · cgame
Приближение, пока клавиша нажата.

[cg_fov]
Переменная · Quake 3 1.32 · cgame
Угол обзора по горизонтали в градусах.
По умолчанию: 90
Диапазон: 1–160
Флаги: сохраняется в конфиге

[r_picmip]
Переменная · Quake 3 1.32 · рендерер
Понижение чёткости текстур.
По умолчанию: 1
Диапазон: 0–16
Флаги: сохраняется в конфиге; после vid_restart

[r_mode]
Переменная · Quake 3 1.32 · рендерер
Видеорежим.
По умолчанию: 3
Значения: -1 — свой размер; 0–11 — режимы из списка

[cg_thirdperson]
Переменная · Quake 3 1.32 · cgame
Вид от третьего лица.
По умолчанию: 0
Значения: 0 — от первого лица; 1 — от третьего лица
Флаги: только при sv_cheats 1

[dmflags]
Переменная · Quake 3 1.32 · игра
Правила сервера.
По умолчанию: 0
Биты: 8 — без урона от падения; 16 — фиксированный обзор; 32 — без шагов
Флаги: только на сервере

[fs_game]
Переменная · Quake 3 1.32 · движок
Папка мода.
По умолчанию: ""
Флаги: только из командной строки

[version]
Переменная · Quake 3 1.32 · движок
Версия игры.
По умолчанию: —
Флаги: только для чтения

[sensitivity]
Переменная · Quake 3 1.32 · клиент
Чувствительность мыши.
По умолчанию: 5
Диапазон: не меньше 0
Флаги: сохраняется в конфиге

[cg_fragSound]
Переменная · CPMA
Звук после фрага.
По умолчанию: 0
Значения: 0 — без звука; 1 — тон; <путь> — свой звуковой файл

[name]
Переменная · Quake 3 1.32 · клиент
Имя игрока.
По умолчанию: UnnamedPlayer
Флаги: сохраняется в конфиге; передаётся в userinfo
)";

}  // namespace

CommandBase baseFromText(std::string_view utf8) {
    std::string bytes;
    // Converts the whole text to Windows-1251 first, then turns each LF byte into CR LF and copies
    // every other byte unchanged.
    for (const char c : cp1251::fromUtf8(utf8)) bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return baseFromBytes(bytes);
}

const CommandBase& checkBase() {
    // A function-local static is initialised once, on the first call, so the embedded text is
    // parsed a single time and every caller gets a reference to that one base.
    static const CommandBase base = baseFromText(kBase);
    return base;
}
