/*
 * Offers the base entry for the word under the mouse. Failing that, it offers the colour runs of a
 * quoted argument there that holds colour codes.
 */
#include "HoverText.h"

#include "ConfigReader.h"
#include "lookup/CommandMatch.h"
#include "lookup/WordAtCaret.h"

namespace {

// The quoted argument the column falls in, its quotes included.
std::optional<std::string_view> quotedAt(std::string_view line, std::size_t column) {
    // The single line is read as config text, so quoting follows the config reader's rules.
    for (const ConfigCommand& command : readConfig(line).commands)
        for (const ConfigArg& arg : command.args)
            if (arg.quoted && column + 1 >= arg.offset && column <= arg.offset + arg.text.size()) return arg.text;
    return std::nullopt;
}

}  // namespace

std::optional<HoverText> hoverAt(const CommandBase& base, std::string_view line, std::size_t column) {
    if (column >= line.size()) return std::nullopt;
    // A delimiter under the mouse, such as a quote, skips the name lookup.
    if (!isWordDelimiter(line[column])) {
        const WordRange word = wordRangeAtCaret(line, column);
        if (const baseType* entry = lastCommandNamed(base, line.substr(word.start, word.end - word.start)))
            return HoverText{HoverText::Description{entry->cmd, entry->tip}, {}};
    }
    const auto quoted = quotedAt(line, column);
    // Quoted text without colour codes gives nothing.
    if (!quoted || !hasColorCodes(*quoted)) return std::nullopt;
    return HoverText{std::nullopt, colorRuns(*quoted)};
}
