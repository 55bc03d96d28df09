#include "CommandBase.h"

#include <stdexcept>

CommandBase::CommandBase() : entries_(std::make_unique<std::array<baseType, kCapacity>>()) {}

const baseType& CommandBase::entry(int i) const {
    if (i < 1 || i > kCapacity) throw std::out_of_range("command base index out of range");
    return (*entries_)[i - 1];
}

bool CommandBase::startEntry() {
    if (count_ >= kCapacity) return false;
    baseType& e = (*entries_)[count_++];
    e.cmd.clear();
    e.tip.clear();
    return true;
}

baseType& CommandBase::last() {
    if (count_ == 0) throw std::logic_error("command base has no entry");
    return (*entries_)[count_ - 1];
}
