/*
 * Turns a colour into rule text: "clNavy" becomes "Navy", and "$0000FF80" becomes "$0080FF00",
 * with the blue and red pairs swapped. Any other text stays as it is.
 */
#include "RuleText.h"

std::string ColorToRuleText(TColor color) {
    const std::string text = colors::colorToString(color);
    if (text.starts_with('c')) return text.substr(2);
    if (text.starts_with('$') && text.size() == 9)  // $ + 2 digits, then BBGGRR -> RRGGBB
        return text.substr(0, 3) + text.substr(7, 2) + text.substr(5, 2) + text.substr(3, 2);
    return text;
}
