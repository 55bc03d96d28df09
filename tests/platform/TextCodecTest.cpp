// A config read and written back: its encoding told from its bytes, its line
// ends kept line by line, and a character its encoding lacks never written.
#include <gtest/gtest.h>

#include "ScratchDir.h"
#include "TextCodec.h"

namespace {

// The UTF-8 byte order mark; it counts as a mark only when the bytes after it are valid UTF-8.
constexpr const char* kBom = "\xEF\xBB\xBF";

// Pure ASCII and empty input read as Windows-1251, and every line end becomes CR LF in the text
// while lineEnds records the kind each one had.
TEST(TextCodec, ReadingTellsTheEncodingAndTheLineEnds) {
    const struct {
        std::string bytes;
        TextEncoding encoding;
        bool bom;
        std::u16string text;
        // One entry per line end in file order; a last line without an end adds none, so
        // "\r\r\n\n" gives Cr, CrLf, Lf.
        std::vector<LineEnd> ends;
    } cases[] = {
        {"seta a 1\n", TextEncoding::Windows1251, false, u"seta a 1\r\n", {LineEnd::Lf}},
        {"// Мой конфиг\n", TextEncoding::Utf8, false, u"// Мой конфиг\r\n", {LineEnd::Lf}},
        {w1251("// Мой конфиг\r\n"), TextEncoding::Windows1251, false, u"// Мой конфиг\r\n", {LineEnd::CrLf}},
        {std::string(kBom) + "seta a 1", TextEncoding::Utf8, true, u"seta a 1", {}},
        {"name \xF0\x9F\x98\x80", TextEncoding::Utf8, false, u"name \U0001F600", {}},
        {"a\r\nb\nc\rd",
         TextEncoding::Windows1251,
         false,
         u"a\r\nb\r\nc\r\nd",
         {LineEnd::CrLf, LineEnd::Lf, LineEnd::Cr}},
        {"\r\r\n\n", TextEncoding::Windows1251, false, u"\r\n\r\n\r\n", {LineEnd::Cr, LineEnd::CrLf, LineEnd::Lf}},
        {"", TextEncoding::Windows1251, false, u"", {}},
        // Not valid UTF-8, so every byte is a Windows-1251 letter, a mark
        // before them included: overlong, an encoded surrogate, cut short.
        {std::string(kBom) + "\xFF", TextEncoding::Windows1251, false, u"п»їя", {}},
        {"\xC0\xAF", TextEncoding::Windows1251, false, u"АЇ", {}},
        {"\xED\xA0\x80", TextEncoding::Windows1251, false, u"н\u00A0Ђ", {}},
        {"ok \xD0", TextEncoding::Windows1251, false, u"ok Р", {}},
        {"\xF4\x90\x80\x80", TextEncoding::Windows1251, false, u"фђЂЂ", {}},
    };
    for (const auto& c : cases) {
        const DecodedText read = decodeText(c.bytes);
        EXPECT_EQ(read.format.encoding, c.encoding) << c.bytes;
        EXPECT_EQ(read.format.byteOrderMark, c.bom) << c.bytes;
        EXPECT_EQ(read.text, c.text) << c.bytes;
        EXPECT_EQ(read.format.lineEnds, c.ends) << c.bytes;
    }
}

// A file as its lines: the text of each (UTF-8 here) and the bytes ending it.
struct FileCase {
    const char* name;
    TextEncoding encoding;
    bool bom;
    // Each line's UTF-8 text with its exact end bytes, which may be empty for the last line.
    std::vector<std::pair<std::string, std::string>> lines;

    // Puts the mark first if asked, then each line converted to Windows-1251 unless the encoding
    // is UTF-8, followed by its end bytes unchanged.
    std::string bytes() const {
        std::string out = bom ? kBom : "";
        for (const auto& [text, end] : lines) out += (encoding == TextEncoding::Utf8 ? text : w1251(text)) + end;
        return out;
    }
};

std::u16string withLineReplaced(const std::u16string& text, std::size_t line, std::u16string_view by) {
    std::size_t start = 0;
    for (std::size_t n = 0; n < line; ++n) start = text.find(u"\r\n", start) + 2;
    const std::size_t end = std::min(text.find(u"\r\n", start), text.size());
    return text.substr(0, start) + std::u16string(by) + text.substr(end);
}

// Each encoding with and without a mark, uniform and mixed ends, a missing final end and an empty
// file; the encoding given is also what decoding must detect.
const FileCase kFiles[] = {
    {"Windows-1251, CR LF",
     TextEncoding::Windows1251,
     false,
     {{"// мой конфиг", "\r\n"}, {"bind x \"say привет\"", "\r\n"}, {"seta cg_fov 90", "\r\n"}}},
    {"UTF-8, LF, Cyrillic",
     TextEncoding::Utf8,
     false,
     {{"// Мой конфиг", "\n"}, {"bind x \"say привет\"", "\n"}, {"seta cg_fov 90", "\n"}}},
    {"UTF-8 with a mark, letters Windows-1251 lacks",
     TextEncoding::Utf8,
     true,
     {{"seta name \"ωμέγα 😀\"", "\r\n"}, {"seta cg_fov 90", "\r\n"}}},
    {"pure ASCII, LF", TextEncoding::Windows1251, false, {{"bind w +forward", "\n"}, {"seta sensitivity 3", "\n"}}},
    {"mixed line ends",
     TextEncoding::Windows1251,
     false,
     {{"// смесь", "\r\n"}, {"seta a 1", "\n"}, {"", "\n"}, {"seta b 2", "\r"}, {"seta c 3", "\r\n"}}},
    {"no final line end", TextEncoding::Utf8, false, {{"// конец", "\n"}, {"seta a 1", ""}}},
    {"empty", TextEncoding::Windows1251, false, {{"", ""}}},
};

// Each file must decode to its own encoding and re-encode unedited to identical bytes; replacing
// any single line must change only that line's text, its end bytes staying as they were.
TEST(TextCodec, AFileComesBackAsItWentIn) {
    for (const FileCase& file : kFiles) {
        const std::string bytes = file.bytes();
        const DecodedText read = decodeText(bytes);
        EXPECT_EQ(read.format.encoding, file.encoding) << file.name;
        // The decoded result is the format to follow; written reports the text and format the
        // saved bytes now hold.
        const EncodedText unedited = encodeText(read.text, read);
        EXPECT_EQ(unedited.bytes, bytes) << file.name << ": saved unedited";
        EXPECT_EQ(unedited.written.text, read.text) << file.name;
        EXPECT_EQ(unedited.written.format.lineEnds, read.format.lineEnds) << file.name;

        for (std::size_t edited = 0; edited < file.lines.size(); ++edited) {
            // The expected file keeps every end and swaps only the edited line's text.
            FileCase expected = file;
            expected.lines[edited].first = "seta edited 1";
            const std::u16string text = withLineReplaced(read.text, edited, u"seta edited 1");
            EXPECT_EQ(encodeText(text, read).bytes, expected.bytes()) << file.name << ": line " << edited << " edited";
        }
    }
}

// With lines added or removed the ends no longer pair up line for line: the cases expect new lines
// to take the most common end while the remaining lines keep theirs.
TEST(TextCodec, LinesAddedOrTakenAwayLeaveTheOtherLineEnds) {
    // Mostly LF, one CR LF: the usual end is LF.
    const DecodedText read = decodeText("a\nb\r\nc\nd");
    const struct {
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {u"a\r\nnew\r\nb\r\nc\r\nd", "a\nnew\nb\r\nc\nd"},  // a line inserted takes the usual end
        {u"a\r\nc\r\nd", "a\nc\nd"},                        // a line removed takes its end along
        {u"a\r\nb\r\nc\r\nd\r\n", "a\nb\r\nc\nd\n"},        // a final end added
        {u"a\r\nb\r\nc\r\nd\r\ne", "a\nb\r\nc\nd\ne"},
        {u"new\r\na\r\nb\r\nc\r\nd", "new\na\nb\r\nc\nd"},
        {u"a\r\nb\r\nc", "a\nb\r\nc"},
    };
    for (const auto& c : cases) {
        const EncodedText written = encodeText(c.text, read);
        EXPECT_EQ(written.bytes, c.bytes);
        // Encoding again from written.written must give the same bytes, so a second save changes
        // nothing further.
        EXPECT_EQ(encodeText(c.text, written.written).bytes, c.bytes) << "the next save starts from what was written";
    }
    // With no lines in the original there is nothing to follow, so the text's own CR LF is kept.
    EXPECT_EQ(encodeText(u"x\r\ny\r\n", decodeText("")).bytes, "x\r\ny\r\n") << "a new text: the program's CR LF";

    // Mostly CR: a line put before an empty one ending in LF would meet that
    // LF and read back as one CR LF.
    const DecodedText crs = decodeText("\n\r\r\r");
    const std::u16string text = u"x\r\n" + crs.text;
    // Decoded text is compared, not bytes, so any end chosen for the new line passes as long as
    // the lines read back unchanged.
    EXPECT_EQ(decodeText(encodeText(text, crs).bytes).text, text);
}

// A character the target encoding cannot hold gives no bytes and sets unfit to its UTF-16 index:
// 12 is the position after "// мой" (6), CR LF (2) and "say " (4). The euro sign fits
// Windows-1251, and a lone surrogate is unfit even for UTF-8.
TEST(TextCodec, ACharacterTheEncodingLacksIsNeverWritten) {
    const DecodedText windows = decodeText(w1251("// мой\r\n"));
    const DecodedText utf8 = decodeText("// мой\n");
    const struct {
        std::u16string text;
        // A reference; the decoded texts above outlive the array.
        const DecodedText& before;
        std::optional<std::size_t> unfit;
        std::string bytes;
    } cases[] = {
        {u"// мой\r\nsay ω", windows, 12, ""},
        {u"// мой\r\nsay \U0001F600", windows, 12, ""},
        {u"// мой?\r\nsay €", windows, std::nullopt, w1251("// мой?\r\nsay €")},
        {u"// мой\r\nsay ω\U0001F600", utf8, std::nullopt, "// мой\nsay ω😀"},
        {u"// мой\r\nsay \xD83D", utf8, 12, ""},  // half a character
        {u"\xDE00", utf8, 0, ""},
    };
    for (const auto& c : cases) {
        const EncodedText written = encodeText(c.text, c.before);
        EXPECT_EQ(written.unfit, c.unfit);
        EXPECT_EQ(written.bytes, c.bytes);
    }
}

}  // namespace
