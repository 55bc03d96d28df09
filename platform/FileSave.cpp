#include "FileSave.h"

#include <chrono>
#include <optional>
#include <random>

#include "FileError.h"
#include "FileRead.h"
#include "NativeFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinkHops = 40;  // the system's own limit on a chain of links
constexpr int kNameTries = 100;

// The file a name leads to, also when the last link points to a file not yet made.
std::optional<fs::path> linkTarget(fs::path path) {
    std::error_code error;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
        const fs::path next = fs::read_symlink(path, error);
        if (error || hops == kMaxLinkHops) return std::nullopt;
        path = path.parent_path() / next;
    }
    return path;
}

// Root may write any file, so the permission bits are asked as well.
bool mayWrite(const fs::path& file, fs::perms perms) {
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (perms & anyWrite) != fs::perms::none && NativeFile(file, NativeFile::Access::ReadWrite).isOpen();
}

// Done before any byte goes in, so a private text is never readable by others.
bool takeOwnerAndMode(const fs::path& from, const fs::path& to, fs::perms perms) {
    const bool ownerKept = copyOwner(from, to);
    std::error_code error;
    fs::permissions(to, perms, error);
    return ownerKept && !error;
}

bool singleName(const fs::path& file) {
    std::error_code error;
    return fs::hard_link_count(file, error) == 1;
}

bool holds(const fs::path& file, std::string_view bytes) {
    try {
        return readRegularFile(file, bytes.size()) == bytes;
    } catch (const FileError&) {
        return false;
    }
}

// Six letters or digits no other save running now is likely to pick.
std::string randomSuffix() {
    static thread_local std::mt19937_64 engine(
        std::random_device{}() ^ std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(6, ' ');
    for (char& c : suffix) c = kLetters[engine() % kLetters.size()];
    return suffix;
}

struct NewFile {
    fs::path path;
    NativeFile file;
};

// A file of its own beside the target; nothing when the folder takes none.
std::optional<NewFile> makeBeside(const fs::path& target) {
    for (int tries = 0; tries < kNameTries; ++tries) {
        fs::path name = target;
        name += "." + randomSuffix() + ".tmp~";
        NativeFile file(name, NativeFile::Access::CreateNew);
        if (file.isOpen()) return NewFile{name, std::move(file)};
        // Not a name taken by another save: a folder that takes no new file.
        std::error_code error;
        if (!fs::exists(fs::symlink_status(name, error))) return std::nullopt;
    }
    return std::nullopt;
}

bool writeWhole(NativeFile& file, std::string_view bytes) {
    bool ok = file.writeAt(0, bytes) && file.sync();
    return file.close() && ok;
}

// Writes over the file's own bytes, which keeps its every name and its owner;
// its old bytes go back when that fails.
bool overwriteInPlace(const fs::path& target, std::string_view bytes) {
    NativeFile file(target, NativeFile::Access::ReadWrite);
    if (!file.isOpen() || file.kind() != NativeFile::Kind::Regular) return false;
    std::string old;
    if (!file.readAll(old, file.size().value_or(0))) return false;
    if (file.writeAt(0, bytes) && file.resize(bytes.size()) && file.sync()) return file.close();
    file.writeAt(0, old);
    file.resize(old.size());
    file.sync();
    return false;
}

bool saveTo(const fs::path& target, std::string_view bytes) {
    std::error_code error;
    const fs::file_status old = fs::status(target, error);
    const bool exists = fs::exists(old);
    if (fs::is_directory(old)) return false;
    if (exists && !fs::is_regular_file(old)) {
        // A device takes the bytes as they come; a pipe nobody reads fails at once.
        NativeFile device(target, NativeFile::Access::Write);
        return device.isOpen() && writeWhole(device, bytes);
    }
    if (exists && !mayWrite(target, old.permissions())) return false;

    std::optional<NewFile> beside = makeBeside(target);
    // A folder the user may not write still holds files the user may.
    if (!beside) return exists && overwriteInPlace(target, bytes);
    const bool replaceable =
        !exists || (takeOwnerAndMode(target, beside->path, old.permissions()) && singleName(target));
    bool saved = writeWhole(beside->file, bytes);
    if (saved && replaceable && replaceFile(beside->path, target)) {
        syncFolder(target.parent_path());
        return true;
    }
    saved = saved && exists && overwriteInPlace(target, bytes);
    fs::remove(beside->path, error);
    return saved;
}

}  // namespace

void saveWholeFile(const fs::path& path, std::string_view bytes, FollowLinks links) {
    const std::optional<fs::path> target = linkTarget(path);
    if (!target) throw FileError(FileFault::Save, path);
    std::error_code error;
    if (links == FollowLinks::ToExistingFile && *target != path && !fs::exists(fs::symlink_status(*target, error)))
        throw FileError(FileFault::DanglingLink, path);
    if (!saveTo(*target, bytes) && !holds(*target, bytes)) throw FileError(FileFault::Save, path);
}
