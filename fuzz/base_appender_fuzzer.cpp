// Any base file, any command appended to it: reading the file back must give
// the old entries unchanged plus exactly the new one, with nothing of its
// text lost or invented (blanks aside, which the appender may add); a name
// the file already holds leaves it as it was.
// Input: base bytes, NUL, name, then NUL-separated description lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "BaseAppender.h"
#include "BaseLoader.h"
#include "BaseLookup.h"

namespace {

// One file for every input, removed when the fuzzer ends its run (libFuzzer
// leaves through exit(), which runs the destructors of statics).
class ScratchFile {
public:
    ScratchFile() {
        char name[] = "/tmp/base_appender_fuzzXXXXXX";
        close(mkstemp(name));
        path_ = name;
    }
    ~ScratchFile() {
        std::remove(path_.c_str());
        std::remove((path_ + ".lock").c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& scratchFile() {
    static const ScratchFile file;
    return file.path();
}

std::vector<std::string> split(const std::string& bytes) {
    std::vector<std::string> parts(1);
    for (char c : bytes) {
        if (c == '\0')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string withoutBreaksAndBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n' && c != ' ' && c != '\x1A') out += c;
    return out;
}

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts = split(std::string(reinterpret_cast<const char*>(data), size));
    if (parts.size() < 2 || !isStorableName(parts[1])) return 0;
    const std::string base = parts[0], name = parts[1];
    // An append writes over a byte 26 among the last 128 bytes; one further
    // back hides everything after it, appended or not.
    const size_t endOfFile = base.find('\x1A');
    if (endOfFile != std::string::npos && base.size() - endOfFile > 128) return 0;
    const std::vector<std::string> description(parts.begin() + 2, parts.end());

    const std::string& path = scratchFile();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(base.data(), 1, base.size(), f);
    std::fclose(f);
    CommandBase before, after;
    loadBaseFile(before, path);
    const bool appended = appendCommand(path, name, description);
    loadBaseFile(after, path);

    check(appended != commandExists(before, name));
    check(after.baseCount() == before.baseCount() + int(appended));
    for (int i = 1; i <= before.baseCount(); ++i) {
        check(after.entry(i).cmd == before.entry(i).cmd);
        check(after.entry(i).tip == before.entry(i).tip);
    }
    if (!appended) return 0;
    const baseType& added = after.entry(after.baseCount());
    std::string expectedName;
    for (char c : name)
        if (c != ' ' && c != '\t') expectedName += c;
    check(added.cmd == expectedName);
    std::string written;
    for (const auto& line : description) written += line;
    check(withoutBreaksAndBlanks(added.tip) == withoutBreaksAndBlanks(written));
    return 0;
}
