/*
 * Serializes changes to a shared file: FileLock opens the side lock file and polls its lock until
 * it is taken or the wait runs out, and appendUnderLock reads, composes and writes the tail while
 * holding it; the lock is released by the destructor.
 */
#include "FileLock.h"

#include <algorithm>
#include <string_view>
#include <thread>

#include "FileError.h"
#include "FileRead.h"

namespace {

constexpr std::chrono::milliseconds kPoll{10};

std::filesystem::path lockFileOf(std::filesystem::path file) { return file += ".lock"; }

}  // namespace

FileLock::FileLock(const std::filesystem::path& file, std::chrono::milliseconds wait)
    : lock_(lockFileOf(file), NativeFile::Access::Lock) {
    if (!lock_.isOpen()) throw FileError(FileFault::Lock, lockFileOf(file));
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        switch (lock_.tryLock()) {
        case NativeFile::LockResult::Taken: return;
        case NativeFile::LockResult::Failed: throw FileError(FileFault::Lock, lockFileOf(file));
        case NativeFile::LockResult::Busy: break;
        }
        // Checked only after a busy try, so even a zero wait makes one attempt before Busy is
        // thrown.
        if (std::chrono::steady_clock::now() >= deadline) throw FileError(FileFault::Busy, file);
        std::this_thread::sleep_for(kPoll);
    }
}

FileLock::~FileLock() { lock_.unlock(); }

bool appendUnderLock(const std::filesystem::path& path, std::uint64_t limit, const TailComposer& compose) {
    const FileLock lock(path);
    NativeFile file(path, NativeFile::Access::ReadWrite);
    const std::string current = readRegularFile(file, path, limit);
    const std::optional<FileTail> tail = compose(current);
    if (!tail) return false;
    // A tail offset past the current end is pulled back to it: at 500 on a 300-byte file writes
    // from 300.
    const std::uint64_t at = std::min<std::uint64_t>(tail->at, current.size());
    if (file.writeAt(at, tail->bytes) && file.resize(at + tail->bytes.size()) && file.sync()) return true;
    // What was written is not the whole entry: the file goes back as it was.
    file.writeAt(at, std::string_view(current).substr(at));
    // Cuts off anything the failed write left past the old length.
    file.resize(current.size());
    file.sync();
    throw FileError(FileFault::Append, path);
}
