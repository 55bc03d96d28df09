/*
 * Reads text files whole and appends to existing ones without losing what was there. TextReader
 * reads the whole file, keeps only the bytes before the first byte 26, and hands them out one line
 * per readLine call while pos_ moves forward. TextWriter opens the file for update and asks
 * findTextEnd where the text stops. It keeps that place and the bytes from there to the old end,
 * so takeBack can rewrite them through writeAt. finish() flushes and closes the file, cuts any old
 * tail left past the new end, and takes the append back if a step failed; the destructor calls it
 * only when no exception is leaving.
 */
#include "TextFile.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "FilePath.h"
#include "FileWrites.h"
#include "NativeFiles.h"

namespace {

// Byte 26 marks the end of the text both for reading and for where an append starts.
constexpr char kEndOfFile = 26;
constexpr long kLastBlock = 128;  // how far back the runtime's append looks for a byte 26

std::string openError(const std::filesystem::path& path) { return "Cannot open file " + pathText(path); }
std::string readError(const std::filesystem::path& path) { return "Read error in " + pathText(path); }
std::string writeError(const std::filesystem::path& path) { return "Write error in " + pathText(path); }

// The loop stops when fread returns 0, at end of file or on an error; the caller tells the two
// apart with ferror.
std::string readAll(std::FILE* f) {
    std::string data;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    return data;
}

}  // namespace

// readFileContents throws if the file cannot be opened or read, so a reader only exists with the
// file's bytes in memory.
TextReader::TextReader(const std::filesystem::path& path) : data_(readFileContents(path)) { stopAtEndOfFile(); }

TextReader::TextReader(FromBytes, std::string_view bytes) : data_(bytes) { stopAtEndOfFile(); }

TextReader::~TextReader() = default;

// find gives npos when there is no byte 26, and min then keeps the whole size. Example: "ab", byte
// 26, "cd" becomes "ab".
void TextReader::stopAtEndOfFile() { data_.resize(std::min(data_.find(kEndOfFile), data_.size())); }

// Example: "a" CR LF "b" CR "c" gives "a", then "b", then "c". A call at the end returns an empty
// string, and bytes ending in CR give no empty last line.
std::string TextReader::readLine() {
    const size_t end = data_.find('\r', pos_);
    if (end == std::string::npos) {
        std::string line = data_.substr(pos_);
        pos_ = data_.size();
        return line;
    }
    std::string line = data_.substr(pos_, end - pos_);
    pos_ = end + 1;
    // Only one LF joins the break, so in CR LF LF the second LF starts the next line.
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    return line;
}

namespace {

// Leaves the file positioned at the end of its text.
std::optional<TextEnd> findTextEnd(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return std::nullopt;
    const long size = std::ftell(f);
    if (size < 0) return std::nullopt;
    // Files shorter than 128 bytes are scanned from offset 0. Example: size 300 gives blockStart
    // 172; a byte 26 at block offset 100 gives start 272 and keeps the 28 bytes from 272 as
    // overwritten. With no byte 26, start is the size and overwritten is empty.
    const long blockStart = std::max(0L, size - kLastBlock);
    std::string block(size - blockStart, '\0');
    if (std::fseek(f, blockStart, SEEK_SET) != 0 || std::fread(block.data(), 1, block.size(), f) != block.size())
        return std::nullopt;
    const size_t stop = std::min(block.find(kEndOfFile), block.size());
    TextEnd end{std::uint64_t(size), std::uint64_t(blockStart + stop), block.substr(stop)};
    // Writes then go over the old tail from start.
    if (std::fseek(f, long(end.start), SEEK_SET) != 0) return std::nullopt;
    return end;
}

}  // namespace

TextWriter::TextWriter(const std::filesystem::path& path) : path_(path) {
    // "r+b" opens an existing file only, for both reading and writing, with no truncation.
    file_ = openPath(path, "r+b");
    if (!file_) throw FileError(openError(path));
    startAtTextEnd();
}

void TextWriter::startAtTextEnd() {
    appendedAt_ = findTextEnd(file_);
    if (appendedAt_) return;
    // The constructor throws from here and the destructor will not run, so the handle is closed
    // now.
    std::fclose(std::exchange(file_, nullptr));
    throw FileError(readError(path_));
}

TextWriter::~TextWriter() {
    if (!file_) return;
    // A count equal to the one at construction means the scope is ending normally, so the text is
    // kept. finish() errors are dropped here, and only close() reports them.
    if (std::uncaught_exceptions() == uncaughtAtStart_) {
        finish();
        return;
    }
    // Left by an exception: what was written is not the whole text.
    std::fclose(file_);
    // takeBack runs after fclose, so its write is not mixed with buffered bytes of the append.
    takeBack();
}

void TextWriter::takeBack() noexcept {
    if (appendedAt_) writeAt(path_, appendedAt_->start, appendedAt_->overwritten, appendedAt_->size);
}

// A short write throws. If the exception leaves the writer's scope, the destructor takes the
// append back.
void TextWriter::write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) throw FileError(writeError(path_));
}

void TextWriter::writeLine(std::string_view line) {
    write(line);
    write("\r\n");
}

void TextWriter::close() {
    if (!finish()) throw FileError(writeError(path_));
}

bool TextWriter::finish() {
    std::FILE* f = std::exchange(file_, nullptr);
    // The position after the last write is the new end. Example: a 300-byte file with start 272
    // and 10 bytes written gives 282, which is below 300, so the file is cut at 282. With 40 bytes
    // written it gives 312, and nothing is cut.
    const long end = std::ftell(f);
    bool ok = flushToDisk(f) && !std::ferror(f);
    // fclose runs even after a failed flush, so the handle is never left open.
    ok = std::fclose(f) == 0 && ok;
    // A short text written over a long tail leaves the rest of that tail to cut.
    if (ok && appendedAt_ && std::uint64_t(end) < appendedAt_->size) ok = writeAt(path_, end, "", end);
    if (!ok) takeBack();
    return ok;
}

std::string readFileContents(const std::filesystem::path& path) {
    std::FILE* f = openPath(path, "rb");
    if (!f) throw FileError(openError(path));
    std::string data = readAll(f);
    // ferror is read before fclose, because the stream cannot be asked after it is closed.
    const bool failed = std::ferror(f);
    std::fclose(f);
    if (failed) throw FileError(readError(path));
    return data;
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code error;
    // With the error_code overload, a missing or unreachable path gives false instead of throwing.
    // A directory also gives false.
    return std::filesystem::is_regular_file(path, error);
}
