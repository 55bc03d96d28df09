#pragma once
#include <memory>
#include <vector>

#include "ColorRule.h"

class TScanOwner;

// The rule set of a memo. Rules are compiled lazily by CompileRules, which the
// painter calls at the start of every pass.
class TDrawRules {
public:
    explicit TDrawRules(TScanOwner* owner = nullptr);

    // Set by whoever changes a rule's lists, drawing type, KeyCase or
    // DefKeyColor, so that the next pass compiles.
    bool NeedCompile = true;

    TColorRule& Add();
    // Throws std::out_of_range "List index out of bounds (<Index>)".
    TColorRule& Items(int Index);
    const TColorRule& Items(int Index) const;
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }
    // Clears this set, then adds one copy of every rule of Source.
    void Assign(const TDrawRules& Source);

    // Compiles every rule when NeedCompile is set, else only sets it for the
    // next call; clears it after a compilation that found list lines.
    void CompileRules();

    TScanOwner* Owner() const { return owner_; }

private:
    void checkIndex(int Index) const;

    TScanOwner* owner_;
    std::vector<std::unique_ptr<TColorRule>> items_;
};
