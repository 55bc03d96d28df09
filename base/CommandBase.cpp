/*
 * Keeps entries in a deque reused after clear(); the count shrinks, the storage never does.
 */
#include "CommandBase.h"

#include <stdexcept>

const baseType& CommandBase::entry(int i) const {
    // Checked against the storage, not baseCount(), so a slot left from a longer load is still
    // readable.
    if (i < 1 || i > static_cast<int>(entries_.size())) throw std::out_of_range("command base index out of range");
    return entries_[i - 1];
}

void CommandBase::startEntry() {
    if (count_ == static_cast<int>(entries_.size())) entries_.emplace_back();
    baseType& e = entries_[count_++];
    e.cmd.clear();
    e.tip.clear();
}

baseType& CommandBase::last() {
    if (count_ == 0) throw std::logic_error("command base has no entry");
    return entries_[count_ - 1];
}
