/*
 * Splits bytes already read into lines: the constructor drops all bytes from the first byte 26 on,
 * and readLine returns each line up to its CR, skipping one LF after it.
 */
#include "TextReader.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char kEndOfFile = 26;

}  // namespace

TextReader::TextReader(std::string bytes) : data_(std::move(bytes)) {
    data_.resize(std::min(data_.find(kEndOfFile), data_.size()));
}

std::string TextReader::readLine() {
    const std::size_t end = data_.find('\r', pos_);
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
