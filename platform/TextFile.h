#pragma once
// Text files as the program reads and writes them: Windows-1251 bytes, CR LF
// written after every line. Reading: a line ends at CR (one LF right after it
// belongs to the break), a lone LF is an ordinary character, byte 26 ends the
// file. Each operation opens and closes its own file. Paths may hold any
// character; messages show them as Windows-1251 text (FilePath.h).
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "FileError.h"

class TextReader {
public:
    explicit TextReader(const std::filesystem::path& path);  // throws "Cannot open file <path>"
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    std::string readLine();
    bool atEnd() const { return pos_ >= data_.size(); }
    size_t position() const { return pos_; }  // bytes read so far, line breaks included

    // Same reading rules over bytes already in memory. Tagged, so a string of
    // bytes is never taken for a path.
    struct FromBytes {};
    TextReader(FromBytes, std::string_view bytes);

private:
    void stopAtEndOfFile();
    std::string data_;
    size_t pos_ = 0;
};

// Where an append goes on, and the bytes it writes over.
struct TextEnd {
    std::uint64_t size = 0;   // the file's length before the append
    std::uint64_t start = 0;  // where the new text begins
    std::string overwritten;  // the old bytes from start to size
};

// Appends to an existing file (a whole file is saved with saveFileContents,
// FileSave.h). It goes on where a reader stops, as the text-file runtime
// does: a byte 26 among the last 128 bytes, and what follows it, is written
// over. Any failure, or an exception leaving the writer before close(), puts
// the file back byte for byte.
class TextWriter {
public:
    explicit TextWriter(const std::filesystem::path& path);  // throws "Cannot open file <path>"
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void write(std::string_view bytes);
    void writeLine(std::string_view line);  // line + CR LF
    void close();                           // flush; throws on a failed write

private:
    void startAtTextEnd();
    bool finish();
    void takeBack() noexcept;

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::optional<TextEnd> appendedAt_;
    int uncaughtAtStart_ = std::uncaught_exceptions();
};

// Reads a whole file as raw bytes (no line rules); throws "Cannot open file <path>".
std::string readFileContents(const std::filesystem::path& path);

bool fileExists(const std::filesystem::path& path);
