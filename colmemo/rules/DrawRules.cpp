#include "DrawRules.h"

#include <stdexcept>
#include <string>

TDrawRules::TDrawRules(TScanOwner* owner) : FOwner(owner) {}

TColorRule& TDrawRules::Add() {
    FItems.push_back(std::make_unique<TColorRule>(FOwner));
    return *FItems.back();
}

void TDrawRules::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
}

TColorRule& TDrawRules::Items(int Index) {
    CheckIndex(Index);
    return *FItems[Index];
}

const TColorRule& TDrawRules::Items(int Index) const {
    CheckIndex(Index);
    return *FItems[Index];
}

void TDrawRules::Assign(const TDrawRules& Source) {
    if (&Source == this) return;
    Clear();
    for (const auto& rule : Source.FItems) Add().Assign(*rule);
}

void TDrawRules::CompileRules() {
    bool foundLists = false;
    if (NeedCompile)
        for (const auto& rule : FItems)
            if (rule->CompileLists()) foundLists = true;
    NeedCompile = !foundLists;
}
