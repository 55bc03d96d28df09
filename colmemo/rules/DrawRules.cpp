/*
 * Owns the rules through unique_ptr, so each rule keeps its address as the set grows. Items checks
 * the index and throws, Assign rebuilds the set from copies, and CompileRules compiles only while
 * NeedCompile is set.
 */
#include "DrawRules.h"

#include <stdexcept>
#include <string>

TDrawRules::TDrawRules(TScanOwner* owner) : owner_(owner) {}

TColorRule& TDrawRules::Add() {
    items_.push_back(std::make_unique<TColorRule>(owner_));
    return *items_.back();
}

void TDrawRules::checkIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
}

TColorRule& TDrawRules::Items(int Index) {
    checkIndex(Index);
    return *items_[Index];
}

const TColorRule& TDrawRules::Items(int Index) const {
    checkIndex(Index);
    return *items_[Index];
}

void TDrawRules::Assign(const TDrawRules& Source) {
    // Without this return, Clear would destroy the rules about to be copied.
    if (&Source == this) return;
    Clear();
    // Each copy is made through Add, so it takes this set's owner, not Source's.
    for (const auto& rule : Source.items_) Add().Assign(*rule);
}

void TDrawRules::CompileRules() {
    bool foundLists = false;
    if (NeedCompile)
        for (const auto& rule : items_)
            if (rule->CompileLists()) foundLists = true;
    // Trace: when NeedCompile is set and lists are found, it becomes false; the next call skips
    // and sets it again, so compiling recurs every other pass. Without list lines, every pass
    // compiles.
    NeedCompile = !foundLists;
}
