#pragma once
// The in-memory table of commands: entries 1..baseCount() in file order.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct baseType {
    std::string cmd;  // name as derived from its header line
    std::string tip;  // description lines, each ended by CR LF
};

class CommandBase {
public:
    static constexpr int kCapacity = 1000;

    CommandBase();

    std::uint16_t baseCount() const { return count_; }
    // 1-based; any index up to the capacity is valid memory, so a reader
    // that re-checks baseCount() after a reload never runs off the table.
    const baseType& entry(int i) const;

    // Writers, for the loader only.
    void clear() { count_ = 0; }
    // False (nothing stored) once the table is full.
    bool startEntry();
    baseType& last();

private:
    std::unique_ptr<std::array<baseType, kCapacity>> entries_;
    std::uint16_t count_ = 0;
};
