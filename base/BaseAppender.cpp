#include "BaseAppender.h"

#include "BaseGrammar.h"
#include "TextFile.h"

namespace {

constexpr char kEndOfFile = 26;

// Empty exactly when the file is empty or ends with an empty line.
std::string lastLine(const std::filesystem::path& path) {
    TextReader reader(path);
    std::string line;
    do line = reader.readLine();
    while (!reader.atEnd());
    return line;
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

void appendCommand(const std::filesystem::path& path, std::string_view name,
                   const std::vector<std::string>& description) {
    const bool endsWithText = !lastLine(path).empty();
    TextWriter writer(path);
    if (endsWithText) writer.write("\r\n");
    writer.writeLine("[" + std::string(name) + "]");
    for (const auto& line : description)
        for (const auto& piece : storableLines(line)) writer.writeLine(piece);
    writer.close();
}
