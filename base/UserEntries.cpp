#include "UserEntries.h"

#include <set>
#include <utility>
#include <vector>

#include "BaseGrammar.h"
#include "BaseLoader.h"

namespace {

using Entry = std::pair<std::string, std::string>;  // cmd, tip

std::set<Entry> entriesOf(std::string_view bytes) {
    const CommandBase base = baseFromBytes(bytes);
    std::set<Entry> entries;
    for (int i = 1; i <= base.baseCount(); ++i) entries.emplace(base.entry(i).cmd, base.entry(i).tip);
    return entries;
}

// The bytes cut before every header line: what comes before the first header,
// then one piece per entry, its header and the lines up to the next one.
std::vector<std::string_view> piecesOf(std::string_view bytes) {
    std::vector<size_t> starts{0};
    TextReader reader(TextReader::FromBytes{}, bytes);
    while (!reader.atEnd()) {
        const size_t start = reader.position();
        if (classifyLine(reader.readLine()) == BaseLine::Header && start > 0) starts.push_back(start);
    }
    starts.push_back(bytes.size());
    std::vector<std::string_view> pieces;
    for (size_t i = 0; i + 1 < starts.size(); ++i) pieces.push_back(bytes.substr(starts[i], starts[i + 1] - starts[i]));
    return pieces;
}

bool alreadyHeld(std::string_view piece, const std::set<Entry>& entries) {
    const CommandBase base = baseFromBytes(piece);
    if (base.baseCount() != 1) return false;  // no header: lines that go on the entry before
    return entries.count({base.entry(1).cmd, base.entry(1).tip}) > 0;
}

// A CR ends a line; an LF only after one.
bool endsWithLineBreak(std::string_view bytes) {
    return bytes.empty() || bytes.ends_with('\r') || bytes.ends_with("\r\n");
}

}  // namespace

std::optional<std::string> carryUserEntries(std::string_view shippedThen, std::string_view userBase,
                                            std::string_view shippedNow) {
    if (userBase.starts_with(shippedNow) || !userBase.starts_with(shippedThen)) return std::nullopt;
    const std::string_view own = userBase.substr(shippedThen.size());
    std::string carried(shippedNow);
    if (!own.empty() && !endsWithLineBreak(carried)) carried += "\r\n";
    const std::set<Entry> shipped = entriesOf(shippedNow);
    for (std::string_view piece : piecesOf(own))
        if (!alreadyHeld(piece, shipped)) carried += piece;
    return carried;
}
