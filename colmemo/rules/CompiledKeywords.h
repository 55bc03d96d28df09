#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Colors.h"
#include "Strings.h"

// The keyword list in compiled form: the delimited string
// "*" key "*+" <colour index + 1> "*" ..., plus where each key lies in it, so
// a key holding "*" or longer than any fixed buffer is still searched whole.
class TCompiledKeywords {
public:
    static constexpr int ColorMax = 41;

    struct Key {
        int Start;               // offset of the key text in Text()
        int Length;              // always at least 1
        std::uint8_t ColorSlot;  // index byte: colour-table entry + 1
    };

    // Compiles Lines as the keyword writer does; KeyCase False upper-cases
    // ASCII a-z of every key.
    void Compile(const TStrings& Lines, bool KeyCase, TColor DefKeyColor);

    const std::string& Text() const { return FText; }
    const std::vector<Key>& Keys() const { return FKeys; }
    std::string_view KeyText(const Key& k) const { return std::string_view(FText).substr(k.Start, k.Length); }
    TColor ColorOf(const Key& k) const { return FColors[k.ColorSlot - 1]; }
    const std::array<TColor, ColorMax>& Colors() const { return FColors; }
    int ColorCount() const { return FColorCount; }
    // Changes whenever a compilation gives a different key set.
    std::uint64_t Generation() const { return FGeneration; }

private:
    std::uint8_t ColorSlotFor(TColor color, std::uint8_t previous);

    std::string FText;
    std::vector<Key> FKeys;
    std::array<TColor, ColorMax> FColors{};
    int FColorCount = 0;
    std::uint64_t FGeneration = 0;
};
