#include "FileSystem.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "Cp1251.h"

namespace {

// The file system takes Unicode (UTF-8 on POSIX, UTF-16 on Windows), so a
// folder with Cyrillic letters works on both.
std::filesystem::path nativePath(const std::string& path) {
    const std::string utf8 = cp1251::toUtf8(path);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

namespace files {

std::FILE* open(const std::string& path, const char* mode) {
#ifdef _WIN32
    const std::string_view narrow(mode);
    const std::wstring wideMode(narrow.begin(), narrow.end());
    return _wfopen(nativePath(path).c_str(), wideMode.c_str());
#else
    // A folder opens for reading here but is no file to read: it fails to
    // open, as it does on Windows.
    std::FILE* f = std::fopen(nativePath(path).c_str(), mode);
    struct stat st {};
    if (f && fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
#endif
}

bool syncToDisk(std::FILE* file) {
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool replace(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    return !error;
}

bool remove(const std::string& path) {
    std::error_code error;
    return std::filesystem::remove(nativePath(path), error);
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(nativePath(path), error);
}

}  // namespace files
