/*
 * Reads and saves config files through the shared file helpers, rewording a too-large read into
 * the framework's message; largeConfigQuestion lets the caller ask before a very large read.
 */
#include "ConfigFile.h"

#include <cstdint>

#include "Cp1251.h"
#include "FileError.h"
#include "FilePath.h"
#include "FileRead.h"
#include "FileSave.h"

namespace {

constexpr std::uint64_t kMegabyte = 1 << 20;
// A config is rarely over a megabyte.
constexpr std::uint64_t kLargeConfig = 16 * kMegabyte;
// What the memo takes at most; the player has been asked before reading so much.
constexpr std::uint64_t kMemoCapacity = 128 * kMegabyte;

}  // namespace

std::optional<std::string> largeConfigQuestion(const std::filesystem::path& path) {
    const std::optional<std::uint64_t> size = regularFileSize(path);
    // There is no question when no size comes back or the file is at most 16 MB.
    if (!size || *size <= kLargeConfig) return std::nullopt;
    return cp1251::fromUtf8("Файл ") + pathText(path) + cp1251::fromUtf8(" занимает ") +
           std::to_string((*size + kMegabyte - 1) / kMegabyte) +
           cp1251::fromUtf8(" МБ, а конфиг обычно меньше мегабайта. Открыть его?");
}

std::string readConfigFile(const std::filesystem::path& path) {
    try {
        // The read stops at kMemoCapacity. The helper's TooLarge fault becomes the framework's
        // memo message, and every other FileError passes through unchanged.
        return withFrameworkWords([&] { return readRegularFile(path, kMemoCapacity); });
    } catch (const FileError& e) {
        if (e.fault() == FileFault::TooLarge) throw FileError("Text exceeds memo capacity");
        throw;
    }
}

void saveConfigFile(const std::filesystem::path& path, std::string_view bytes) {
    // FollowLinks::Yes writes where a link points, not over the link.
    withFrameworkWords([&] { saveWholeFile(path, bytes, FollowLinks::Yes); });
}
