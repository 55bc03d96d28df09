#pragma once
// Files that several copies of the program write (the command base): a lock
// they all take before they read what is there and change it. It is held on a
// file of its own beside the locked one ("<name>.lock", never removed), so a
// whole-file save under it, which puts a new file in place, keeps it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "NativeFile.h"

class FileLock {
public:
    static constexpr std::chrono::milliseconds kWait{10000};

    // Waits while another copy holds it; throws FileError Lock (no lock file
    // can be made) or Busy (still held after `wait`).
    explicit FileLock(const std::filesystem::path& file, std::chrono::milliseconds wait = kWait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    NativeFile lock_;
};

// What an append writes: `bytes` from offset `at`, the file's end or the start
// of a tail the new text replaces.
struct FileTail {
    std::uint64_t at = 0;
    std::string bytes;
};

// Given the file's bytes as they are under the lock, the tail to write, or
// nothing to leave the file alone.
using TailComposer = std::function<std::optional<FileTail>(const std::string& current)>;

// Under the file's lock: reads the existing file (at most `limit` bytes), asks
// `compose` what to write and writes it at the end as it is now. False when
// compose wanted nothing written. Throws FileError as readRegularFile does,
// and Append when the write fails, after putting the file back byte for byte.
bool appendUnderLock(const std::filesystem::path& path, std::uint64_t limit, const TailComposer& compose);
