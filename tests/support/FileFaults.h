#pragma once
// Which file failure an action ends in; nothing when it succeeds.
#include <optional>

#include "FileError.h"

template <class Action>
std::optional<FileFault> faultOf(Action&& action) {
    try {
        action();
    } catch (const FileError& e) {
        return e.fault();
    }
    return std::nullopt;
}
