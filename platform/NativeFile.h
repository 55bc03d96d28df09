#pragma once
// An open file of the system's own: every file call that differs between
// POSIX and Windows is here and nowhere else. Paths keep every character
// (wide on Windows). Opening never waits, not even on a pipe nobody writes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class NativeFile {
public:
    enum class Access {
        Read,       // an existing file, for reading
        ReadWrite,  // an existing file, for reading and writing in place
        Write,      // an existing file or device, for writing from its start
        CreateNew,  // a new file; fails when the name is taken
        Lock,       // a file only locked, made when missing
    };
    enum class Kind { Regular, Folder, Other };
    enum class LockResult { Taken, Busy, Failed };

    NativeFile() = default;
    NativeFile(const std::filesystem::path& path, Access access);  // see isOpen()
    ~NativeFile();
    NativeFile(NativeFile&& other) noexcept;
    NativeFile& operator=(NativeFile&& other) noexcept;

    bool isOpen() const;
    Kind kind() const;
    std::optional<std::uint64_t> size() const;

    // Reads from the start to the end, at most limit + 1 bytes, so a caller
    // sees that the file goes on past its bound. False on a read error.
    bool readAll(std::string& bytes, std::uint64_t limit);
    bool writeAt(std::uint64_t offset, std::string_view bytes);
    bool resize(std::uint64_t size);
    bool sync();  // the bytes on the disk; a device has nothing to keep
    // Exclusive, held until unlock() or the file is closed. Other copies of
    // the program wait for it; it keeps no reader or writer out.
    LockResult tryLock();
    void unlock();
    bool close();  // false when the system reports a failed write at closing

private:
    // One system call each: bytes read or written, 0 at the end, -1 on failure.
    std::int64_t readSome(std::uint64_t offset, char* into, std::size_t size);
    std::int64_t writeSome(std::uint64_t offset, const char* from, std::size_t size);

#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// Puts `from` in place of `to` in one step: a reader sees the old file or the new.
bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Gives `to` the owner and group of `from`; true when they are now the same.
bool copyOwner(const std::filesystem::path& from, const std::filesystem::path& to);
// Puts the folder's entries (a file just renamed into it) on the disk.
void syncFolder(const std::filesystem::path& folder);
