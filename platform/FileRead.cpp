/*
 * Reads whole regular files under a byte limit and turns each failure into a FileError fault;
 * regularFileSize and fileExists only look at metadata.
 */
#include "FileRead.h"

#include "FileError.h"

std::string readRegularFile(const std::filesystem::path& path, std::uint64_t limit) {
    NativeFile file(path, NativeFile::Access::Read);
    return readRegularFile(file, path, limit);
}

std::string readRegularFile(NativeFile& file, const std::filesystem::path& path, std::uint64_t limit) {
    if (!file.isOpen()) throw FileError(FileFault::Open, path);
    // A folder fails to open on Windows; so it does here.
    switch (file.kind()) {
    case NativeFile::Kind::Regular: break;
    case NativeFile::Kind::Folder: throw FileError(FileFault::Open, path);
    case NativeFile::Kind::Other: throw FileError(FileFault::NotAFile, path);
    }
    // An unknown size counts as 0 and passes here; readAll's own limit and the check below still
    // bound the read.
    const std::uint64_t size = file.size().value_or(0);
    if (size > limit) throw FileError(FileFault::TooLarge, path, size);
    std::string bytes;
    if (!file.readAll(bytes, limit)) throw FileError(FileFault::Read, path);
    if (bytes.size() > limit) throw FileError(FileFault::TooLarge, path, bytes.size());  // grew while read
    return bytes;
}

std::optional<std::uint64_t> regularFileSize(const std::filesystem::path& path) {
    std::error_code error;
    // is_regular_file follows links and gives false on error, so a missing file, a folder or a
    // pipe all give nothing.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

// True only for a regular file; an existing folder gives false.
bool fileExists(const std::filesystem::path& path) { return regularFileSize(path).has_value(); }
