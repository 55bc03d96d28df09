#pragma once
// A text file as the player wrote it. Reading tells its encoding (valid UTF-8
// holding non-ASCII bytes or a byte order mark is UTF-8, anything else
// Windows-1251) and the end of each line (CR LF, LF or CR), and gives the
// text the editor shows: UTF-16 with every line break CR LF, one unit per
// character index of the program's text. Writing puts the file's own encoding
// and line ends back, so an unedited text gives the same bytes and an edited
// line changes only its own bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TextEncoding { Windows1251, Utf8 };
enum class LineEnd : unsigned char { CrLf, Lf, Cr };

struct TextFormat {
    TextEncoding encoding = TextEncoding::Windows1251;
    bool byteOrderMark = false;
    std::vector<LineEnd> lineEnds;  // one for each line break of the text, in order
};

struct DecodedText {
    std::u16string text;  // lines joined by CR LF; a file ending in a line break ends in CR LF
    TextFormat format;
};

struct EncodedText {
    std::string bytes;
    DecodedText written;  // the text and format the bytes hold: what the next save starts from
    // Index of the first character the file's encoding cannot hold; nothing
    // is encoded then.
    std::optional<std::size_t> unfit;
};

DecodedText decodeText(std::string_view bytes);

// `before` is the text as read or last written. Lines it shares with the new
// text at the start and at the end keep their line ends; a changed line keeps
// the end of the line it replaces; a new line takes the file's usual end.
EncodedText encodeText(std::u16string_view text, const DecodedText& before);
