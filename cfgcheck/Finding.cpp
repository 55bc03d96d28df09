/*
 * Maps each FindingKind to its label in the findings window. The table holds the labels in UTF-8,
 * and kindLabel converts all of them to Windows-1251 once, on its first call.
 */
#include "Finding.h"

#include <array>

#include "Cp1251.h"

namespace {

struct Label {
    FindingKind kind;
    const char* utf8;
};

constexpr std::array kLabels{
    Label{FindingKind::UnknownName, "неизвестное имя"},
    Label{FindingKind::SetTwice, "повторное значение"},
    Label{FindingKind::BoundTwice, "повторный bind"},
    Label{FindingKind::BadKey, "клавиша"},
    Label{FindingKind::BadValue, "значение"},
    Label{FindingKind::NoEffect, "не действует"},
    Label{FindingKind::Latched, "перезапуск"},
    Label{FindingKind::CommentSplit, "; в комментарии"},
    Label{FindingKind::VstrUnset, "vstr без значения"},
    Label{FindingKind::VstrLoop, "цикл vstr"},
    Label{FindingKind::Usage, "аргументы"},
    Label{FindingKind::LongCommand, "длинная команда"},
    Label{FindingKind::TooLarge, "размер"},
};

constexpr std::size_t kKinds = static_cast<std::size_t>(FindingKind::Count);

constexpr bool eachKindAtItsIndex() {
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        if (kLabels[i].kind != static_cast<FindingKind>(i)) return false;
    return kLabels.size() == kKinds;
}
// This compile-time check lets the kind serve as an index: a kind added without its label at the
// same place fails the build.
static_assert(eachKindAtItsIndex(), "one label for each kind, in the order of FindingKind");

}  // namespace

const std::string& kindLabel(FindingKind kind) {
    static const std::array<std::string, kKinds> labels = [] {
        std::array<std::string, kKinds> out;
        for (std::size_t i = 0; i < kKinds; ++i) out[i] = cp1251::fromUtf8(kLabels[i].utf8);
        return out;
    }();
    // The kind's value picks the label directly, relying on the order that the static_assert
    // proves.
    return labels[static_cast<std::size_t>(kind)];
}
