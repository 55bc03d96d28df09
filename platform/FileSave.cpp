#include "FileSave.h"

#include <optional>

#include "FileError.h"
#include "FilePath.h"
#include "FileWrites.h"
#include "NativeFiles.h"
#include "TextFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinkHops = 40;  // the system's own limit on a chain of links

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
    if ((perms & anyWrite) == fs::perms::none) return false;
    std::FILE* probe = openPath(file, "r+b");
    if (!probe) return false;
    std::fclose(probe);
    return true;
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

// Writes over the file's own bytes, which keeps its every name and its owner;
// its old bytes go back when that fails.
bool overwriteInPlace(const fs::path& file, std::string_view bytes) {
    std::string old;
    try {
        old = readFileContents(file);
    } catch (const FileError&) {
        return false;
    }
    if (writeAt(file, 0, bytes, bytes.size())) return true;
    writeAt(file, 0, old, old.size());
    return false;
}

bool saveTo(const fs::path& target, std::string_view bytes) {
    std::error_code error;
    const fs::file_status old = fs::status(target, error);
    const bool exists = fs::exists(old);
    // A device takes the bytes as they come; a folder fails to open.
    if (exists && !fs::is_regular_file(old)) return writeBytes(openPath(target, "wb"), bytes);
    if (exists && !mayWrite(target, old.permissions())) return false;

    // The new text goes beside the file first, so it is whole on the disk
    // before the file changes.
    fs::path beside = target;
    beside += ".tmp~";
    std::FILE* file = openPath(beside, "wb");
    // A folder the user may not write still holds files the user may.
    if (!file) return exists && overwriteInPlace(target, bytes);
    const bool replaceable = !exists || (takeOwnerAndMode(target, beside, old.permissions()) && singleName(target));
    bool saved = writeBytes(file, bytes);
    if (saved && replaceable) {
        fs::rename(beside, target, error);
        if (!error) return true;
    }
    saved = saved && exists && overwriteInPlace(target, bytes);
    fs::remove(beside, error);
    return saved;
}

}  // namespace

void saveFileContents(const fs::path& path, std::string_view bytes) {
    const std::optional<fs::path> target = linkTarget(path);
    if (!target || !saveTo(*target, bytes)) throw FileError("Cannot create file " + pathText(path));
}
