#pragma once
// Text helpers of the rule lists: only ASCII a-z change case, and blanks are
// every byte up to the space (control characters included).
#include <string_view>

#include "AsciiCase.h"

namespace ascii {

constexpr bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

inline std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}
inline bool isBlankText(std::string_view text) { return trim(text).empty(); }

}  // namespace ascii
