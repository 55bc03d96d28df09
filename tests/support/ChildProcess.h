#pragma once
// Another process running a program, for tests of what two copies of the
// program do at the same time. Started at once; the destructor waits for it.
#include <filesystem>
#include <string>
#include <vector>

class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);  // UTF-8
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit status; -1 when it did not start or did not end by itself.
    int wait();

private:
#ifdef _WIN32
    long long handle_ = -1;
#else
    int pid_ = -1;
#endif
    int status_ = -1;
};
