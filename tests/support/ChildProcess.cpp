/*
 * Starts a program without waiting and later collects its exit code. It uses _wspawnv and _cwait
 * on Windows and posix_spawn and waitpid elsewhere. The handle or pid stays -1 when starting
 * fails. wait sets it back to -1 after the first wait, so later calls, including the destructor's,
 * return the stored status.
 */
#include "ChildProcess.h"

#ifdef _WIN32
#include <process.h>
#else
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace {

// Takes the bytes as UTF-8 whatever the narrow encoding of the locale is.
std::filesystem::path fromUtf8(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

}  // namespace

#ifdef _WIN32

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    // The arguments are joined into one command line: each goes in quotes.
    std::vector<std::wstring> quoted{L"\"" + program.wstring() + L"\""};
    // _wspawnv joins the argument vector into one command line, so the quotes keep an argument
    // with spaces whole.
    for (const std::string& argument : arguments) quoted.push_back(L"\"" + fromUtf8(argument).wstring() + L"\"");
    std::vector<const wchar_t*> argv;
    for (const std::wstring& a : quoted) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    // With _P_NOWAIT the call returns at once with the process handle, or -1 when the program
    // could not start.
    handle_ = _wspawnv(_P_NOWAIT, program.c_str(), argv.data());
}

ChildProcess::~ChildProcess() { wait(); }

int ChildProcess::wait() {
    if (handle_ == -1) return status_;
    int status = -1;
    if (_cwait(&status, handle_, 0) != -1) status_ = status;
    handle_ = -1;
    return status_;
}

#else

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{program.string()};
    for (const std::string& argument : arguments) all.push_back(fromUtf8(argument).string());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // The path is used as given, with no PATH search, and the child inherits this process's
    // environment.
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0) pid_ = pid;
}

ChildProcess::~ChildProcess() { wait(); }

int ChildProcess::wait() {
    if (pid_ == -1) return status_;
    int status = 0;
    // A child ended by a signal leaves status_ at -1; only a normal exit stores its code.
    if (waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) status_ = WEXITSTATUS(status);
    pid_ = -1;
    return status_;
}

#endif
