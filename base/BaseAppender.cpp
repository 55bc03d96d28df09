#include "BaseAppender.h"

#include <algorithm>

#include "BaseGrammar.h"
#include "BaseLoader.h"
#include "BaseLookup.h"
#include "FileLock.h"

namespace {

constexpr char kEndOfFile = 26;
constexpr std::size_t kLastBlock = 128;  // how far back the runtime's append looks for a byte 26

// Empty exactly when the file is empty or ends with an empty line.
std::string lastLine(const std::string& bytes) {
    TextReader reader(bytes);
    std::string line;
    do line = reader.readLine();
    while (!reader.atEnd());
    return line;
}

// Where an append goes on, as the text-file runtime has it: over a byte 26
// among the last 128 bytes, and what follows it.
std::size_t textEnd(std::string_view bytes) {
    const std::size_t blockStart = bytes.size() - std::min(bytes.size(), kLastBlock);
    return std::min(bytes.find(kEndOfFile, blockStart), bytes.size());
}

// One description line as the file can keep it: no byte 26, a CR inside
// splits it, and a piece the loader would take for a header (or drop) gets
// a leading blank so it stays description text.
std::vector<std::string> storableLines(std::string_view line) {
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kEndOfFile) continue;
        if (line[i] != '\r') {
            pieces.back() += line[i];
            continue;
        }
        if (i + 1 < line.size() && line[i + 1] == '\n') ++i;
        pieces.emplace_back();
    }
    std::vector<std::string> out;
    for (auto& piece : pieces) {
        if (piece.empty()) continue;
        if (classifyLine(piece) != BaseLine::Description) piece.insert(0, 1, ' ');
        out.push_back(std::move(piece));
    }
    return out;
}

}  // namespace

bool isStorableName(std::string_view name) {
    return name.find_first_of(std::string_view("\r\n\x1A", 3)) == std::string_view::npos;
}

bool appendCommand(const std::filesystem::path& path, std::string_view name,
                   const std::vector<std::string>& description) {
    return appendUnderLock(path, kBaseFileLimit, [&](const std::string& current) -> std::optional<FileTail> {
        if (commandExists(baseFromBytes(current), name)) return std::nullopt;
        FileTail tail{textEnd(current), {}};
        if (!lastLine(current).empty()) tail.bytes += "\r\n";
        tail.bytes.append("[").append(name).append("]\r\n");
        for (const auto& line : description)
            for (const auto& piece : storableLines(line)) tail.bytes.append(piece).append("\r\n");
        return tail;
    });
}
