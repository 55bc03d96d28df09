/*
 * Scans entries 1 to baseCount and keeps overwriting the match, so a repeated name yields its
 * later entry.
 */
#include "CommandMatch.h"

#include "Cp1251.h"

const baseType* lastCommandNamed(const CommandBase& base, std::string_view word) {
    const std::string wanted = cp1251::upper(word);
    const baseType* found = nullptr;
    for (int i = 1; i <= base.baseCount(); ++i)
        if (cp1251::upper(base.entry(i).cmd) == wanted) found = &base.entry(i);
    return found;
}
