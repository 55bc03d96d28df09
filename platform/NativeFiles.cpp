#include "NativeFiles.h"

#ifdef _WIN32
#include <io.h>
#include <string>
#else
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32

std::FILE* openPath(const std::filesystem::path& path, const char* mode) {
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
}

bool flushToDisk(std::FILE* file) { return std::fflush(file) == 0 && _commit(_fileno(file)) == 0; }

// A new file belongs to whoever writes it; there is no owner to hand over.
bool copyOwner(const std::filesystem::path&, const std::filesystem::path&) { return true; }

#else

// A folder opens for reading here but is no file to read: it fails to open,
// as it does on Windows.
std::FILE* openPath(const std::filesystem::path& path, const char* mode) {
    std::FILE* f = std::fopen(path.c_str(), mode);
    struct stat st {};
    if (f && fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

bool flushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
    // EINVAL: a device or pipe, which keeps nothing to sync.
    return fsync(fileno(file)) == 0 || errno == EINVAL;
}

bool copyOwner(const std::filesystem::path& from, const std::filesystem::path& to) {
    struct stat owner {};
    struct stat now {};
    if (::stat(from.c_str(), &owner) != 0 || ::stat(to.c_str(), &now) != 0) return false;
    if (owner.st_uid == now.st_uid && owner.st_gid == now.st_gid) return true;
    return ::chown(to.c_str(), owner.st_uid, owner.st_gid) == 0;
}

#endif
