#pragma once
// A file operation that failed; the message is the text the error box shows.
#include <stdexcept>
#include <string>

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
