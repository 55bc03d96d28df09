#pragma once
// A file operation that failed; the message is the text the error box shows,
// in Russian like the rest of the program.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

enum class FileFault {
    Other,         // the message says it all
    Open,          // cannot be opened for reading
    NotAFile,      // a folder's entry that is no regular file: a pipe, a device
    TooLarge,      // longer than the reader's bound
    Read,          // opened, but reading failed
    Save,          // a whole-file save failed; the file is as it was
    Append,        // an append failed; the file is put back as it was
    DanglingLink,  // a link to nothing where the program keeps its own files
    Lock,          // the lock file beside a file cannot be made or locked
    Busy,          // another copy of the program holds the lock too long
};

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message);  // FileFault::Other
    FileError(FileFault fault, const std::filesystem::path& path, std::uint64_t size = 0);

    FileFault fault() const { return fault_; }
    const std::filesystem::path& path() const { return path_; }
    std::uint64_t size() const { return size_; }  // the file's length, for TooLarge

    // The window framework's own English words where the program's design
    // names them ("Cannot open file %s", "Cannot create file %s"); other
    // failures keep their Russian text.
    FileError inFrameworkWords() const;

private:
    FileError(FileFault fault, const std::filesystem::path& path, std::uint64_t size, const std::string& message);

    FileFault fault_;
    std::filesystem::path path_;
    std::uint64_t size_;
};

// Runs a file operation whose failures show in the framework's own words.
template <class Operation>
auto withFrameworkWords(Operation&& operation) -> decltype(operation()) {
    try {
        return operation();
    } catch (const FileError& e) {
        throw e.inFrameworkWords();
    }
}
