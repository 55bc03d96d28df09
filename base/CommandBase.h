#pragma once
// The in-memory table of commands: entries 1..baseCount() in file order. It
// grows with the file; there is no ceiling.
#include <deque>
#include <string>
#include <string_view>

struct baseType {
    std::string cmd;  // name as derived from its header line
    std::string tip;  // description lines, each ended by CR LF
};

class CommandBase {
public:
    int baseCount() const { return count_; }
    // 1-based. The storage only grows and its entries never move, so a reader
    // that let events run (and the base reload) in the middle of a walk still
    // holds valid entries and, re-checking baseCount(), never runs off the table.
    const baseType& entry(int i) const;

    // Writers, for the loader only.
    void clear() { count_ = 0; }
    void startEntry();
    baseType& last();

private:
    std::deque<baseType> entries_;
    int count_ = 0;
};
