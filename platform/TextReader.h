#pragma once
// Text as the program reads it, line by line: a line ends at CR (one LF
// right after it belongs to the break), a lone LF is an ordinary character,
// byte 26 ends the text. The bytes come whole from a file read first
// (FileRead.h), so no reader holds a file open.
#include <cstddef>
#include <string>

class TextReader {
public:
    explicit TextReader(std::string bytes);

    std::string readLine();
    bool atEnd() const { return pos_ >= data_.size(); }
    std::size_t position() const { return pos_; }  // bytes read so far, line breaks included

private:
    std::string data_;
    std::size_t pos_ = 0;
};
