#include "Finding.h"

#include <array>

#include "Cp1251.h"

const std::string& kindLabel(FindingKind kind) {
    static const std::array<std::string, 13> labels = [] {
        std::array<std::string, 13> out;
        const char* utf8[] = {
            "неизвестное имя", "повторное значение", "повторный bind",  "клавиша",           "значение",
            "не действует",    "перезапуск",         "; в комментарии", "vstr без значения", "цикл vstr",
            "аргументы",       "длинная команда",    "размер"};
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = cp1251::fromUtf8(utf8[i]);
        return out;
    }();
    return labels[static_cast<std::size_t>(kind)];
}
