#pragma once
// The commands a user appended to a copy of the shipped base. The base only
// grows at its end, so they are what follows the shipped copy the user's base
// was made from.
#include <optional>
#include <string>
#include <string_view>

// The user's base carried onto a newer shipped base: `shippedNow` followed by
// the user's entries, those after `shippedThen`, each kept as written, except
// an entry `shippedNow` already holds with the same name and description.
// Nothing when the user's base needs no change (it already starts with
// `shippedNow`) or when its own entries cannot be told apart (it does not start
// with `shippedThen`): then it stays as it is, so nothing of it is lost.
std::optional<std::string> carryUserEntries(std::string_view shippedThen, std::string_view userBase,
                                            std::string_view shippedNow);
