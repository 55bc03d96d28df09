#pragma once
// The user's own copy of the command base, for a program installed where the
// user may not write: made from the shipped base on the first start, and
// carried onto a newer shipped base with the user's entries kept. Every step
// holds the base's lock, so a second copy of the program starting or
// appending at the same time waits for it.
#include <cstdint>
#include <filesystem>
#include <optional>

// A user's base cut short: a beginning of the shipped copy it was made from,
// up to none of it. It is used as it is until the user has it restored.
struct BaseDamage {
    std::uint64_t size = 0;  // bytes left
    int entries = 0;         // commands left
    int expected = 0;        // commands of the shipped copy
};

// `origin` keeps the shipped base the user's copy was last made from, so the
// user's entries can be told apart after an upgrade. Throws FileError.
std::optional<BaseDamage> prepareUserBase(const std::filesystem::path& shippedBase,
                                          const std::filesystem::path& userBase, const std::filesystem::path& origin);

// "<user's base>.damaged-<today>", or with "-2", "-3"... when that is taken.
std::filesystem::path damagedCopyName(const std::filesystem::path& userBase);

// Moves the damaged base to `aside` (nothing of it is lost) and makes the
// user's base afresh from the shipped one. Throws FileError.
void restoreUserBase(const std::filesystem::path& shippedBase, const std::filesystem::path& userBase,
                     const std::filesystem::path& origin, const std::filesystem::path& aside);
