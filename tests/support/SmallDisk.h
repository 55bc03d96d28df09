#pragma once
// A folder where writes run out of room. A tmpfs of the given size when this
// process may mount one; otherwise a plain folder, and while the disk lives
// no file this process writes may grow past that size (RLIMIT_FSIZE), which
// fails a write the same way a full disk does.
#include <QTemporaryDir>
#include <cstddef>
#include <string>
#include <sys/resource.h>

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    std::string path(const std::string& name) const;  // folder + name
    bool isTmpfs() const { return mounted_; }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    rlimit oldLimit_{};
    void (*oldSignal_)(int) = nullptr;
};
