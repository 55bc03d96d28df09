#include "TextFile.h"

#include "FileSystem.h"

namespace {

constexpr char kEndOfFile = 26;

std::string openError(const std::string& path) { return "Cannot open file " + path; }
std::string createError(const std::string& path) { return "Cannot create file " + path; }

std::string readAll(std::FILE* f) {
    std::string data;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
    return data;
}

}  // namespace

TextReader::TextReader(const std::string& path) {
    std::FILE* f = files::open(path, "rb");
    if (!f) throw FileError(openError(path));
    load(f, path);
}

TextReader::TextReader(FromBytes, std::string_view bytes) : data_(bytes) {
    data_ = data_.substr(0, data_.find(kEndOfFile));
}

TextReader::~TextReader() = default;

void TextReader::load(std::FILE* f, const std::string& path) {
    data_ = readAll(f);
    const bool failed = std::ferror(f);
    std::fclose(f);
    if (failed) throw FileError("Read error in " + path);
    data_ = data_.substr(0, data_.find(kEndOfFile));
}

std::string TextReader::readLine() {
    const size_t end = data_.find('\r', pos_);
    if (end == std::string::npos) {
        std::string line = data_.substr(pos_);
        pos_ = data_.size();
        return line;
    }
    std::string line = data_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    return line;
}

TextWriter::TextWriter(const std::string& path, WriteMode mode) : path_(path) {
    file_ = files::open(path, mode == WriteMode::Append ? "ab" : "wb");
    if (!file_) throw FileError(mode == WriteMode::Append ? openError(path) : createError(path));
}

TextWriter::~TextWriter() {
    if (file_) std::fclose(file_);
}

void TextWriter::write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) throw FileError("Write error in " + path_);
}

void TextWriter::writeLine(std::string_view line) {
    write(line);
    write("\r\n");
}

void TextWriter::close() {
    std::FILE* f = file_;
    file_ = nullptr;
    const bool failed = std::fflush(f) != 0 || std::ferror(f);
    if (std::fclose(f) != 0 || failed) throw FileError("Write error in " + path_);
}

std::string readFileBytes(const std::string& path) {
    std::FILE* f = files::open(path, "rb");
    if (!f) throw FileError(openError(path));
    std::string data = readAll(f);
    const bool failed = std::ferror(f);
    std::fclose(f);
    if (failed) throw FileError("Read error in " + path);
    return data;
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp~";
    std::FILE* f = files::open(temp, "wb");
    if (!f) throw FileError(createError(path));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = files::syncToDisk(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || !files::replace(temp, path)) {
        files::remove(temp);
        throw FileError(createError(path));
    }
}

bool fileExists(const std::string& path) { return files::isRegularFile(path); }
