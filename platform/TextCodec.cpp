#include "TextCodec.h"

#include <algorithm>
#include <array>

#include "Cp1251.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::u16string_view kCrLf = u"\r\n";

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The length of the UTF-8 sequence at i and its code point; 0 when it is not
// one the standard allows (overlong, a surrogate, past U+10FFFF, cut short).
// Written out because the standard library no longer offers a strict one.
std::size_t utf8Sequence(std::string_view bytes, std::size_t i, char32_t& code) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length;
    char32_t least;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < least || code > 0x10FFFF || surrogate ? 0 : length;
}

// Valid UTF-8 that a Windows-1251 reading would show differently.
bool readsAsUtf8(std::string_view bytes, bool byteOrderMark) {
    bool nonAscii = false;
    char32_t code;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8Sequence(bytes, i, code);
        if (length == 0) return false;
        nonAscii = nonAscii || length > 1;
        i += length;
    }
    return nonAscii || byteOrderMark;
}

std::u16string utf16FromUtf8(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    char32_t code;
    for (std::size_t i = 0; i < bytes.size();) {
        i += utf8Sequence(bytes, i, code);  // checked valid before
        if (code < 0x10000) {
            units += char16_t(code);
        } else {
            units += char16_t(0xD800 + ((code - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return units;
}

// Every break becomes CR LF; the ends it had are noted in order.
DecodedText splitLines(std::u16string_view units, TextFormat format) {
    DecodedText out{{}, std::move(format)};
    out.text.reserve(units.size() + units.size() / 16);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit != u'\r' && unit != u'\n') {
            out.text += unit;
            continue;
        }
        LineEnd end = unit == u'\n' ? LineEnd::Lf : LineEnd::Cr;
        if (unit == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n') {
            end = LineEnd::CrLf;
            ++i;
        }
        out.text += kCrLf;
        out.format.lineEnds.push_back(end);
    }
    return out;
}

// The text's lines, each without its break.
std::vector<std::u16string_view> linesOf(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The end most of the file's lines have; CR LF, the program's own, when it has none.
LineEnd usualEnd(const std::vector<LineEnd>& ends) {
    std::array<std::size_t, 3> counts{};
    for (LineEnd end : ends) ++counts[std::size_t(end)];
    return LineEnd(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

// The end of each line break of `now`, taken from the lines of `before` it matches.
std::vector<LineEnd> lineEndsFor(const std::vector<std::u16string_view>& now, const DecodedText& before) {
    const std::vector<std::u16string_view> old = linesOf(before.text);
    const std::vector<LineEnd>& oldEnds = before.format.lineEnds;
    std::size_t same = 0;  // lines alike at the start
    while (same < now.size() && same < old.size() && now[same] == old[same]) ++same;
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < now.size() - same && sameAtEnd < old.size() - same &&
           now[now.size() - 1 - sameAtEnd] == old[old.size() - 1 - sameAtEnd])
        ++sameAtEnd;

    const LineEnd usual = usualEnd(oldEnds);
    const auto oldEnd = [&](std::size_t line) { return line < oldEnds.size() ? oldEnds[line] : usual; };
    std::vector<LineEnd> ends;
    const std::size_t breaks = now.size() - 1;
    const std::size_t changedEnd = now.size() - sameAtEnd;  // first line of the shared end
    const std::size_t oldChangedCount = old.size() - sameAtEnd - same;
    for (std::size_t line = 0; line < breaks; ++line) {
        if (line < same)
            ends.push_back(oldEnd(line));
        else if (line >= changedEnd)
            ends.push_back(oldEnd(line + old.size() - now.size()));
        else
            ends.push_back(line - same < oldChangedCount ? oldEnd(line) : usual);
    }
    // Where lines came or went, a CR could meet the LF of an empty line after
    // it: the two would read back as one CR LF.
    for (std::size_t line = 0; line + 1 < ends.size(); ++line)
        if (ends[line] == LineEnd::Cr && now[line + 1].empty() && ends[line + 1] == LineEnd::Lf)
            ends[line] = LineEnd::CrLf;
    return ends;
}

std::string_view endBytes(LineEnd end) {
    switch (end) {
    case LineEnd::CrLf: return "\r\n";
    case LineEnd::Lf: return "\n";
    case LineEnd::Cr: return "\r";
    }
    return "\r\n";
}

// Appends one line in the encoding; false (and the unit's place in the line)
// when the encoding has no bytes for a character.
bool appendLine(std::u16string_view line, TextEncoding encoding, std::string& out, std::size_t& unfitAt) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char32_t unit = line[i];
        if (encoding == TextEncoding::Windows1251) {
            const char byte = cp1251::fromUnicode(char16_t(unit));
            if (byte == '?' && unit != u'?') return unfitAt = i, false;
            out += byte;
            continue;
        }
        char32_t code = unit;
        if (isHighSurrogate(unit) && i + 1 < line.size() && isLowSurrogate(line[i + 1])) {
            code = 0x10000 + ((unit - 0xD800) << 10) + (line[++i] - 0xDC00);
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            return unfitAt = i, false;
        }
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += {char(0xC0 | code >> 6), char(0x80 | (code & 0x3F))};
        } else if (code < 0x10000) {
            out += {char(0xE0 | code >> 12), char(0x80 | (code >> 6 & 0x3F)), char(0x80 | (code & 0x3F))};
        } else {
            out += {char(0xF0 | code >> 18), char(0x80 | (code >> 12 & 0x3F)), char(0x80 | (code >> 6 & 0x3F)),
                    char(0x80 | (code & 0x3F))};
        }
    }
    return true;
}

}  // namespace

DecodedText decodeText(std::string_view bytes) {
    const bool byteOrderMark = bytes.starts_with(kByteOrderMark);
    const std::string_view body = byteOrderMark ? bytes.substr(kByteOrderMark.size()) : bytes;
    if (readsAsUtf8(body, byteOrderMark))
        return splitLines(utf16FromUtf8(body), {TextEncoding::Utf8, byteOrderMark, {}});
    return splitLines(cp1251::decode(bytes), {TextEncoding::Windows1251, false, {}});
}

EncodedText encodeText(std::u16string_view text, const DecodedText& before) {
    const std::vector<std::u16string_view> lines = linesOf(text);
    const std::vector<LineEnd> ends = lineEndsFor(lines, before);
    EncodedText out;
    TextFormat& format = out.written.format;
    format = {before.format.encoding, before.format.byteOrderMark, ends};
    if (format.byteOrderMark) out.bytes = kByteOrderMark;
    out.bytes.reserve(out.bytes.size() + text.size() + text.size() / 2);
    out.written.text.reserve(text.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::size_t unfitAt = 0;
        if (!appendLine(lines[n], format.encoding, out.bytes, unfitAt)) {
            const std::size_t lineStart = lines[n].data() - text.data();
            return {{}, {}, lineStart + unfitAt};
        }
        out.written.text += lines[n];
        if (n < ends.size()) {
            out.bytes += endBytes(ends[n]);
            out.written.text += kCrLf;
        }
    }
    return out;
}
