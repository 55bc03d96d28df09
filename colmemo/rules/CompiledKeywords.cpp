/*
 * Builds the keyword text and key index from list lines. Each line splits at its first ';' into
 * key and colour. A colour is looked up once per run of equal colour text and mapped to a slot in
 * a table of ColorMax entries. The key is then appended with its slot byte. The generation moves
 * only when the built text differs.
 */
#include "CompiledKeywords.h"

#include "AsciiText.h"
#include "KeyColor.h"

namespace {

// This counter is shared by every TCompiledKeywords, so no two compilations that changed their
// text get the same generation.
std::uint64_t gNextGeneration = 1;

}  // namespace

std::uint8_t TCompiledKeywords::colorSlotFor(TColor color, std::uint8_t previous) {
    for (int i = 0; i < colorCount_; ++i)
        if (colors_[i] == color) return static_cast<std::uint8_t>(i + 1);
    if (colorCount_ < ColorMax) {
        colors_[colorCount_++] = color;
        return static_cast<std::uint8_t>(colorCount_);
    }
    return previous;  // table full: the colour of the key before
}

void TCompiledKeywords::compile(const TStrings& Lines, bool KeyCase, TColor DefKeyColor) {
    std::string text = "*";
    // Reserving the old size avoids regrowth when the list is about the same.
    text.reserve(text_.size());
    keys_.clear();
    colorCount_ = 0;
    std::uint8_t previous = 0;
    // Lists built from the command base give every line the same colour text.
    std::string_view lastColorPart;
    TColor lastColor = DefKeyColor;
    bool haveColor = false;
    for (const std::string& line : Lines) {
        if (ascii::isBlankText(line)) continue;
        const auto semicolon = line.find(';');
        const std::string_view keyPart = std::string_view(line).substr(0, semicolon);
        const std::string_view colorPart =
            semicolon == std::string::npos ? std::string_view() : std::string_view(line).substr(semicolon + 1);
        if (ascii::isBlankText(keyPart)) continue;
        // lastColorPart views a line that stays alive in Lines through the next iteration's
        // comparison.
        if (!haveColor || colorPart != lastColorPart) {
            lastColor = ascii::isBlankText(colorPart) ? DefKeyColor : StrToKeyColor(colorPart);
            lastColorPart = colorPart;
            haveColor = true;
        }
        const TColor color = lastColor;

        const std::uint8_t slot = colorSlotFor(color, previous);
        previous = slot;
        // With DefKeyColor red, lines "begin;RED" and "end" give "*BEGIN*+<1>*END*+<1>*": "BEGIN"
        // starts at 1 with length 5, and "END" starts at 10 with length 3, both in slot 1.
        keys_.push_back({static_cast<int>(text.size()), static_cast<int>(keyPart.size()), slot});
        for (const char c : keyPart) text += KeyCase ? c : ascii::upperChar(c);
        text += "*+";
        text += static_cast<char>(slot);
        text += '*';
    }
    // Recompiling the same lines leaves generation unchanged, so anything keyed on generation()
    // sees no change.
    if (text != text_) {
        text_ = std::move(text);
        generation_ = gNextGeneration++;
    }
}
