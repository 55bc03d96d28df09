/*
 * Splits a config text into commands and their arguments the way the engine's command buffer and
 * tokenizer do. nextSegment finds where each command ends: at an unquoted ";", at a line break, or
 * after 1023 bytes. Tokenizer then reads one segment's arguments, skipping comments. readConfig
 * loops over the segments, counts lines, and records notes where a ";" inside a comment or an
 * over-long command splits text.
 */
#include "ConfigReader.h"

namespace {

constexpr std::size_t kMaxCommandLength = 1023;  // MAX_CMD_LINE - 1
constexpr std::size_t kMaxArgs = 1024;           // MAX_STRING_TOKENS

struct Segment {
    std::size_t begin;
    std::size_t end;  // one past the command's last byte; the byte there is consumed
    bool endsAtSemicolon;
    bool cut;  // too long: the byte at end was part of the command
};

// Only quote marks are counted, so a ";" inside quotes does not end the command. A line break ends
// it even inside quotes.
Segment nextSegment(std::string_view text, std::size_t begin) {
    int quotes = 0;
    std::size_t i = begin;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') ++quotes;
        if ((quotes & 1) == 0 && c == ';') break;
        if (c == '\n' || c == '\r') break;
    }
    // A 1500-byte line gives the segment [0, 1023). The byte at 1023 is consumed and dropped, and
    // the next segment starts at 1024.
    if (i - begin > kMaxCommandLength) return {begin, begin + kMaxCommandLength, false, true};
    return {begin, i, i < text.size() && text[i] == ';', false};
}

// One command's arguments; tells whether a comment ended it early.
class Tokenizer {
public:
    Tokenizer(std::string_view text, std::size_t begin, std::size_t end) : text_(text), at_(begin), end_(end) {}

    bool run(std::vector<ConfigArg>& args) {
        // Arguments past 1024 are not read, and the comment flag is then not reported.
        while (args.size() < kMaxArgs) {
            if (!skipBlanksAndComments()) return stoppedAtComment_;
            args.push_back(at('"') ? quoted() : plain());
        }
        return false;
    }

private:
    bool at(char c, std::size_t ahead = 0) const { return at_ + ahead < end_ && text_[at_ + ahead] == c; }
    bool atBlank() const { return at_ < end_ && isEngineBlank(text_[at_]); }
    bool atComment() const { return at('/') && (at('/', 1) || at('*', 1)); }

    // False when the command has no more arguments.
    bool skipBlanksAndComments() {
        for (;;) {
            while (atBlank()) ++at_;
            if (at_ >= end_) return false;
            // A "//" ends the command's arguments for the rest of the segment.
            if (at('/') && at('/', 1)) return stopAtComment();
            if (!(at('/') && at('*', 1))) return true;
            while (at_ < end_ && !(at('*') && at('/', 1))) ++at_;
            if (at_ >= end_) return stopAtComment();
            at_ += 2;
        }
    }

    bool stopAtComment() {
        stoppedAtComment_ = true;
        return false;
    }

    ConfigArg quoted() {
        const std::size_t begin = ++at_;
        while (at_ < end_ && text_[at_] != '"') ++at_;
        // The offset points just past the opening quote. An unclosed quote runs to the segment's
        // end.
        ConfigArg arg{text_.substr(begin, at_ - begin), begin, true};
        if (at_ < end_) ++at_;
        return arg;
    }

    ConfigArg plain() {
        const std::size_t begin = at_;
        while (at_ < end_ && !atBlank() && !at('"') && !atComment()) ++at_;
        return {text_.substr(begin, at_ - begin), begin, false};
    }

    std::string_view text_;
    std::size_t at_;
    std::size_t end_;
    bool stoppedAtComment_ = false;
};

}  // namespace

// As a signed char, any byte of 0x80 or above is negative and so counts as blank, just like
// control characters and space.
bool isEngineBlank(char c) { return static_cast<signed char>(c) <= ' '; }

ConfigText readConfig(std::string_view text) {
    text = text.substr(0, text.find('\0'));  // the buffer is a C string
    ConfigText read;
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t begin = 0; begin < text.size();) {
        const Segment segment = nextSegment(text, begin);
        ConfigCommand command;
        const bool stoppedAtComment = Tokenizer(text, segment.begin, segment.end).run(command.args);
        if (!command.args.empty()) {
            command.line = line;
            // The column is 1-based, counted in bytes from the start of the current line.
            command.column = static_cast<int>(command.args[0].offset - lineStart) + 1;
            read.commands.push_back(std::move(command));
        }
        // Commands end at every line break, so lines are counted here: CR LF, CR or LF.
        const char end = segment.end < text.size() ? text[segment.end] : '\0';
        // For CR LF, the CR does not count. The next segment starts at the LF, is empty, and
        // counts the line there.
        if (end == '\n' || (end == '\r' && (segment.end + 1 == text.size() || text[segment.end + 1] != '\n'))) {
            ++line;
            lineStart = segment.end + 1;
        }
        // A ";" outside quotes that ended a segment whose "//" comment stopped it: the text after
        // the ";" runs as a new command.
        if (segment.endsAtSemicolon && stoppedAtComment)
            read.notes.push_back({SplitNote::Kind::SemicolonInComment, segment.end});
        if (segment.cut) read.notes.push_back({SplitNote::Kind::LongCommandCut, segment.end});
        // Skips the byte that ended the segment, whether it was a ";", a line break, or a cut
        // byte.
        begin = segment.end + 1;
    }
    return read;
}
