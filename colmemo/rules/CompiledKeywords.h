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
        int Start;               // offset of the key text in text()
        int Length;              // always at least 1
        std::uint8_t ColorSlot;  // index byte: colour-table entry + 1
    };

    // Compiles Lines as the keyword writer does; KeyCase False upper-cases
    // ASCII a-z of every key.
    void compile(const TStrings& Lines, bool KeyCase, TColor DefKeyColor);

    const std::string& text() const { return text_; }
    const std::vector<Key>& keys() const { return keys_; }
    std::string_view keyText(const Key& k) const { return std::string_view(text_).substr(k.Start, k.Length); }
    TColor colorOf(const Key& k) const { return colors_[k.ColorSlot - 1]; }
    const std::array<TColor, ColorMax>& Colors() const { return colors_; }
    int colorCount() const { return colorCount_; }
    // Changes whenever a compilation gives a different key set.
    std::uint64_t generation() const { return generation_; }

private:
    std::uint8_t colorSlotFor(TColor color, std::uint8_t previous);

    std::string text_;
    std::vector<Key> keys_;
    std::array<TColor, ColorMax> colors_{};
    int colorCount_ = 0;
    std::uint64_t generation_ = 0;
};
