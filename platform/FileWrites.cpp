/*
 * Write helpers that put bytes on the disk: writeBytes always closes the file it is given, and
 * writeAt builds on it to patch bytes at an offset before setting the length.
 */
#include "FileWrites.h"

#include "NativeFiles.h"

bool writeBytes(std::FILE* file, std::string_view bytes) {
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = flushToDisk(file) && ok;
    return std::fclose(file) == 0 && ok;
}

bool writeAt(const std::filesystem::path& path, std::uint64_t offset, std::string_view bytes, std::uint64_t size) {
    // With no bytes nothing is opened, and the file is only resized to size.
    if (!bytes.empty()) {
        std::FILE* file = openPath(path, "r+b");
        if (file && std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) {
            std::fclose(file);
            return false;
        }
        if (!writeBytes(file, bytes)) return false;
    }
    std::error_code error;
    std::filesystem::resize_file(path, size, error);
    return !error;
}
