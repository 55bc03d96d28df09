#pragma once
// The user's own copy of the command base, for a program installed where the
// user may not write: made from the shipped base on the first start, and
// carried onto a newer shipped base with the user's entries kept.
#include <filesystem>

// `origin` keeps the shipped base the user's copy was last made from, so the
// user's entries can be told apart after an upgrade. Throws FileError.
void prepareUserBase(const std::filesystem::path& shippedBase, const std::filesystem::path& userBase,
                     const std::filesystem::path& origin);
