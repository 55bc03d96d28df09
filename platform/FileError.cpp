/*
 * Builds FileError messages: each fault with a path gets a fixed Windows-1251 sentence that ends
 * in the path as shown text, while inFrameworkWords swaps the Open and Save messages for English
 * wording and leaves every other fault as it is.
 */
#include "FileError.h"

#include "Cp1251.h"
#include "FilePath.h"

namespace {

constexpr std::uint64_t kMegabyte = 1 << 20;

std::string russian(const char* utf8) { return cp1251::fromUtf8(utf8); }

std::string messageFor(FileFault fault, const std::filesystem::path& path, std::uint64_t size) {
    const std::string shown = pathText(path);
    switch (fault) {
    case FileFault::Other: break;
    case FileFault::Open: return russian("Не могу открыть файл ") + shown;
    case FileFault::NotAFile: return russian("Это не файл: ") + shown;
    case FileFault::TooLarge:
        // Rounds up to whole megabytes: a 1 048 577-byte file shows as 2, while one of exactly 1
        // 048 576 bytes shows as 1.
        return russian("Файл слишком большой (") + std::to_string((size + kMegabyte - 1) / kMegabyte) +
               russian(" МБ): ") + shown;
    case FileFault::Read: return russian("Ошибка чтения файла ") + shown;
    case FileFault::Save: return russian("Не могу записать файл ") + shown;
    case FileFault::Append: return russian("Ошибка записи в файл ") + shown;
    case FileFault::DanglingLink: return russian("Ссылка никуда не ведет: ") + shown;
    case FileFault::Lock: return russian("Нет доступа к файлу блокировки ") + shown;
    case FileFault::Busy: return russian("Файл занят другой копией программы: ") + shown;
    }
    // Reached for Other, which has no sentence of its own, so the message is the path text alone.
    return shown;
}

}  // namespace

// Other carries an empty path and size 0; the message is used exactly as given.
FileError::FileError(const std::string& message) : FileError(FileFault::Other, {}, 0, message) {}

FileError::FileError(FileFault fault, const std::filesystem::path& path, std::uint64_t size)
    : FileError(fault, path, size, messageFor(fault, path, size)) {}

FileError::FileError(FileFault fault, const std::filesystem::path& path, std::uint64_t size, const std::string& message)
    : std::runtime_error(message), fault_(fault), path_(path), size_(size) {}

FileError FileError::inFrameworkWords() const {
    switch (fault_) {
    case FileFault::Open: return {fault_, path_, size_, "Cannot open file " + pathText(path_)};
    case FileFault::Save: return {fault_, path_, size_, "Cannot create file " + pathText(path_)};
    default: return *this;
    }
}
