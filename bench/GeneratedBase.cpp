/*
 * Generates base text from an entry-lines function: each entry is a bracketed name line, then its
 * lines converted from UTF-8 to Windows-1251, then an empty line. generatedBase parses those bytes
 * into a CommandBase.
 */
#include "GeneratedBase.h"

#include "BaseLoader.h"
#include "Cp1251.h"

namespace {
const char* const kPrefixes[] = {"cg_", "cg_", "sv_", "r_", "cl_", "+", "g_", "s_", "com_", "ui_"};
const char* const kWords[] = {"fov", "draw", "gun", "crosshair", "zoom", "time", "name", "color", "sound", "model"};
}  // namespace

std::string benchCommandName(int i) {
    // i = 123 takes kPrefixes[3] and kWords[2], giving "r_gun123"; the trailing number keeps every
    // name distinct.
    return std::string(kPrefixes[i % 10]) + kWords[(i / 10) % 10] + std::to_string(i);
}

std::string commandLines(int i) {
    return std::string("Команда · Quake 3 1.32 · клиент\r\n") +
           (i % 17 == 0 ? "Меняет вид оружия в руках игрока.\r\n"
                        : "Устанавливает значение переменной для клиента.\r\n") +
           "Чем больше значение, тем сильнее действие; 0 выключает его\r\n"
           "совсем. Новое значение действует сразу, без перезапуска.\r\n"
           "По умолчанию: 0\r\n"
           "Значения: 0 — выключено; 1 — включено\r\n"
           "bind x " +
           std::to_string(i) + "\r\n";
}

std::string generatedBaseText(int entries, EntryLines lines) {
    std::string text;
    // The empty line after each entry separates it from the next header.
    for (int i = 0; i < entries; ++i) text += "[" + benchCommandName(i) + "]\r\n" + cp1251::fromUtf8(lines(i)) + "\r\n";
    return text;
}

CommandBase generatedBase(int entries, EntryLines lines) { return baseFromBytes(generatedBaseText(entries, lines)); }
