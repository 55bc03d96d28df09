/*
 * Wraps one system file handle (a Windows HANDLE or a POSIX descriptor) with open, kind, size,
 * positioned read and write, truncation, sync and whole-file locking, plus rename, ownership and
 * folder-sync helpers. readAll and writeAt are shared by both platforms and loop over the private
 * readSome and writeSome, each one positioned system call. The object alone owns its handle:
 * moving swaps handles, and the destructor closes whatever is left.
 */
#include "NativeFile.h"

#include <algorithm>
#include <utility>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The largest piece readAll asks for at once; on Windows it also caps each single ReadFile or
// WriteFile, so the DWORD cast cannot cut the size.
constexpr std::size_t kChunk = 1 << 16;

}  // namespace

// Starts from the member defaults (no handle), then swaps, so other ends up closed and this takes
// its handle.
NativeFile::NativeFile(NativeFile&& other) noexcept { *this = std::move(other); }

bool NativeFile::readAll(std::string& bytes, std::uint64_t limit) {
    bytes.clear();
    // The buffer grows a chunk at a time to at most limit + 1 bytes; once it holds more than limit
    // the loop ends. With limit 10 and a 20-byte file, the first resize is to 11, up to 11 bytes
    // come back, and the loop stops at size 11.
    while (bytes.size() <= limit) {
        const std::size_t old = bytes.size();
        bytes.resize(old + std::size_t(std::min<std::uint64_t>(kChunk, limit + 1 - old)));
        const std::int64_t got = readSome(old, bytes.data() + old, bytes.size() - old);
        // Trims the buffer to what was really read (nothing new on failure) before the result is
        // judged.
        bytes.resize(old + std::size_t(std::max<std::int64_t>(got, 0)));
        if (got < 0) return false;
        if (got == 0) break;
    }
    return true;
}

bool NativeFile::writeAt(std::uint64_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::int64_t put = writeSome(offset, bytes.data(), bytes.size());
        // A write that puts nothing is failure too; otherwise the loop would never end.
        if (put <= 0) return false;
        bytes.remove_prefix(std::size_t(put));
        offset += std::uint64_t(put);
    }
    return true;
}

#ifdef _WIN32

namespace {

HANDLE native(void* handle) { return static_cast<HANDLE>(handle); }

// Splits the 64-bit offset into the two 32-bit halves of an OVERLAPPED, which tells each ReadFile
// or WriteFile where to start.
OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED where{};
    where.Offset = DWORD(offset);
    where.OffsetHigh = DWORD(offset >> 32);
    return where;
}

}  // namespace

NativeFile::NativeFile(const std::filesystem::path& path, Access access) {
    // Read rights on an existing file by default; each access widens or narrows this, and Lock
    // keeps read rights but makes the file when it is missing.
    DWORD rights = GENERIC_READ, disposition = OPEN_EXISTING;
    switch (access) {
    case Access::Read: break;
    case Access::ReadWrite: rights |= GENERIC_WRITE; break;
    case Access::Write: rights = GENERIC_WRITE; break;
    case Access::CreateNew:
        rights |= GENERIC_WRITE;
        disposition = CREATE_NEW;
        break;
    case Access::Lock: disposition = OPEN_ALWAYS; break;
    }
    // Shared every way, so another copy may read, write or replace the file meanwhile.
    const HANDLE handle = CreateFileW(path.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A failed open leaves handle_ null, which isOpen reports.
    handle_ = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

NativeFile::~NativeFile() { close(); }

NativeFile& NativeFile::operator=(NativeFile&& other) noexcept {
    // Swapping, not closing: the old handle moves to other and is closed when other is destroyed.
    std::swap(handle_, other.handle_);
    return *this;
}

bool NativeFile::isOpen() const { return handle_ != nullptr; }

NativeFile::Kind NativeFile::kind() const {
    BY_HANDLE_FILE_INFORMATION info{};
    // Pipes, consoles and any handle that is not on a disk are Other, as is a disk file whose
    // information cannot be read.
    if (GetFileType(native(handle_)) != FILE_TYPE_DISK || !GetFileInformationByHandle(native(handle_), &info))
        return Kind::Other;
    return info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::Folder : Kind::Regular;
}

std::optional<std::uint64_t> NativeFile::size() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(native(handle_), &size)) return std::nullopt;
    return std::uint64_t(size.QuadPart);
}

std::int64_t NativeFile::readSome(std::uint64_t offset, char* into, std::size_t size) {
    OVERLAPPED where = at(offset);
    DWORD got = 0;
    if (ReadFile(native(handle_), into, DWORD(std::min(size, kChunk)), &got, &where)) return got;
    // Reading at or past the end reports ERROR_HANDLE_EOF, which becomes the 0 that readAll stops
    // on.
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

std::int64_t NativeFile::writeSome(std::uint64_t offset, const char* from, std::size_t size) {
    OVERLAPPED where = at(offset);
    DWORD put = 0;
    if (!WriteFile(native(handle_), from, DWORD(std::min(size, kChunk)), &put, &where)) return -1;
    return put;
}

bool NativeFile::resize(std::uint64_t size) {
    LARGE_INTEGER end{};
    end.QuadPart = LONGLONG(size);
    // Moves the file pointer to size, then sets the end of file there, which both shrinks and
    // grows the file.
    return SetFilePointerEx(native(handle_), end, nullptr, FILE_BEGIN) && SetEndOfFile(native(handle_));
}

// When the flush fails, a handle that is not on a disk still counts as synced.
bool NativeFile::sync() { return FlushFileBuffers(native(handle_)) || GetFileType(native(handle_)) != FILE_TYPE_DISK; }

NativeFile::LockResult NativeFile::tryLock() {
    OVERLAPPED whole{};
    // Locks the largest range the call allows from offset 0 (the zeroed OVERLAPPED), failing at
    // once instead of waiting when another holder has it.
    if (LockFileEx(native(handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
        return LockResult::Taken;
    const DWORD error = GetLastError();
    // Lock violation or pending I/O is taken as another holder; any other error is Failed.
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? LockResult::Busy : LockResult::Failed;
}

void NativeFile::unlock() {
    OVERLAPPED whole{};
    UnlockFileEx(native(handle_), 0, MAXDWORD, MAXDWORD, &whole);
}

bool NativeFile::close() {
    // handle_ is cleared first, so a later close or the destructor finds nothing and returns true.
    const HANDLE handle = native(std::exchange(handle_, nullptr));
    return !handle || CloseHandle(handle);
}

bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Write-through makes the call return only once the move is on the disk.
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// A new file belongs to whoever writes it; there is no owner to hand over.
bool copyOwner(const std::filesystem::path&, const std::filesystem::path&) { return true; }

// MoveFileEx's write-through has already put the rename on the disk.
void syncFolder(const std::filesystem::path&) {}

#else

namespace {

// A non-blocking open keeps a FIFO with no writer from holding up the open. CreateNew and Lock add
// O_CREAT, and CreateNew's O_EXCL fails when the name exists; Lock is read-only, which flock
// accepts.
int flagsFor(NativeFile::Access access) {
    switch (access) {
    case NativeFile::Access::Read: return O_RDONLY | O_NONBLOCK;
    case NativeFile::Access::ReadWrite: return O_RDWR | O_NONBLOCK;
    case NativeFile::Access::Write: return O_WRONLY | O_NONBLOCK;
    case NativeFile::Access::CreateNew: return O_RDWR | O_CREAT | O_EXCL;
    case NativeFile::Access::Lock: return O_RDONLY | O_CREAT;
    }
    // Fallback for a value outside the enumeration.
    return O_RDONLY;
}

// Repeats the call while it fails with EINTR (a signal cut it short); the result type follows the
// call's, int or ssize_t.
template <class Call>
auto retried(Call call) {
    decltype(call()) result;
    do result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace

NativeFile::NativeFile(const std::filesystem::path& path, Access access) {
    const int flags = flagsFor(access);
    // O_CLOEXEC keeps the descriptor from programs this process starts; mode 0666 applies only
    // when O_CREAT makes the file, narrowed by the umask.
    fd_ = retried([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0666); });
    // Not waiting matters only for the open: a device then reads and writes as usual.
    if (fd_ >= 0 && (flags & O_NONBLOCK)) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

NativeFile::~NativeFile() { close(); }

NativeFile& NativeFile::operator=(NativeFile&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
}

bool NativeFile::isOpen() const { return fd_ >= 0; }

NativeFile::Kind NativeFile::kind() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return Kind::Other;
    if (S_ISREG(st.st_mode)) return Kind::Regular;
    return S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Other;
}

std::optional<std::uint64_t> NativeFile::size() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return std::nullopt;
    return std::uint64_t(st.st_size);
}

std::int64_t NativeFile::readSome(std::uint64_t offset, char* into, std::size_t size) {
    // pread leaves the descriptor's own offset alone; it returns 0 at the end and -1 on error.
    return retried([&] { return ::pread(fd_, into, size, off_t(offset)); });
}

std::int64_t NativeFile::writeSome(std::uint64_t offset, const char* from, std::size_t size) {
    const ssize_t put = retried([&] { return ::pwrite(fd_, from, size, off_t(offset)); });
    // A pipe or a terminal has no place to write at: it takes the bytes as they come.
    if (put < 0 && errno == ESPIPE) return retried([&] { return ::write(fd_, from, size); });
    return put;
}

bool NativeFile::resize(std::uint64_t size) {
    return retried([&] { return ::ftruncate(fd_, off_t(size)); }) == 0;
}

bool NativeFile::sync() {
    // EINVAL: a device or pipe, which keeps nothing to sync.
    return ::fsync(fd_) == 0 || errno == EINVAL;
}

NativeFile::LockResult NativeFile::tryLock() {
    if (retried([&] { return ::flock(fd_, LOCK_EX | LOCK_NB); }) == 0) return LockResult::Taken;
    // LOCK_NB makes flock return at once; EWOULDBLOCK means another open file holds the lock.
    return errno == EWOULDBLOCK ? LockResult::Busy : LockResult::Failed;
}

void NativeFile::unlock() { ::flock(fd_, LOCK_UN); }

bool NativeFile::close() {
    const int fd = std::exchange(fd_, -1);
    // After EINTR the descriptor is gone all the same.
    return fd < 0 || ::close(fd) == 0 || errno == EINTR;
}

bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // rename fails rather than copies when the two paths are on different file systems.
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool copyOwner(const std::filesystem::path& from, const std::filesystem::path& to) {
    struct stat owner {};
    struct stat now {};
    if (::stat(from.c_str(), &owner) != 0 || ::stat(to.c_str(), &now) != 0) return false;
    // Comparing first spares a chown, which normally needs privilege, when nothing would change.
    if (owner.st_uid == now.st_uid && owner.st_gid == now.st_gid) return true;
    return ::chown(to.c_str(), owner.st_uid, owner.st_gid) == 0;
}

void syncFolder(const std::filesystem::path& folder) {
    // The folder is opened only to fsync its entries; a failed open or sync is ignored.
    const int fd = retried([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

#endif
