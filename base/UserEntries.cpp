#include "UserEntries.h"

#include <set>
#include <utility>
#include <vector>

#include "BaseGrammar.h"
#include "BaseLoader.h"
#include "Cp1251.h"

namespace {

// What follows the shipped copy in the user's base: the bytes before its first
// header line, then one piece per entry, each a header and the lines up to the next.
struct OwnPart {
    std::string_view lead;
    std::vector<std::string_view> entries;
};

// `midLine`: the part starts inside a line of the shipped copy, so its first
// line is the rest of that line, whatever it looks like.
OwnPart split(std::string_view own, bool midLine) {
    std::vector<size_t> starts;
    TextReader reader{std::string(own)};
    for (bool first = true; !reader.atEnd(); first = false) {
        const size_t start = reader.position();
        const bool header = classifyLine(reader.readLine()) == BaseLine::Header;
        if (header && !(first && midLine)) starts.push_back(start);
    }
    starts.push_back(own.size());
    OwnPart part{own.substr(0, starts.front()), {}};
    for (size_t i = 0; i + 1 < starts.size(); ++i)
        part.entries.push_back(own.substr(starts[i], starts[i + 1] - starts[i]));
    return part;
}

baseType entryOf(std::string_view piece) { return baseFromBytes(piece).entry(1); }

bool onlyEmptyLines(std::string_view bytes) {
    TextReader reader{std::string(bytes)};
    while (!reader.atEnd())
        if (!reader.readLine().empty()) return false;
    return true;
}

// A CR ends a line; an LF only after one.
bool endsWithLineBreak(std::string_view bytes) {
    return bytes.empty() || bytes.ends_with('\r') || bytes.ends_with("\r\n");
}

}  // namespace

std::optional<std::string> carryUserEntries(std::string_view shippedThen, std::string_view userBase,
                                            std::string_view shippedNow) {
    if (userBase.starts_with(shippedNow) || !userBase.starts_with(shippedThen)) return std::nullopt;
    size_t ownStart = shippedThen.size();
    // An LF right after the copy's last CR belongs to that line break.
    if (shippedThen.ends_with('\r') && userBase.substr(ownStart).starts_with('\n')) ++ownStart;
    const std::string_view own = userBase.substr(ownStart);
    const bool midLine = !endsWithLineBreak(shippedThen) && !own.starts_with('\r');
    const OwnPart part = split(own, midLine);
    // The user's part starts at an entry boundary: after a whole line of the
    // shipped copy, with nothing but empty lines before its first header. Else
    // the copy was cut inside an entry, whose rest is no text of the user's.
    const bool boundary = !midLine && onlyEmptyLines(part.lead);

    const CommandBase shipped = baseFromBytes(shippedNow);
    std::set<std::pair<std::string, std::string>> entries;  // name, description
    std::set<std::string> names;                            // upper-cased
    for (int i = 1; i <= shipped.baseCount(); ++i) {
        entries.emplace(shipped.entry(i).cmd, shipped.entry(i).tip);
        names.insert(cp1251::upper(shipped.entry(i).cmd));
    }
    // Past a cut the entries may be the old shipped ones: only those whose
    // names the new base lacks are the user's. Else only a word-for-word copy
    // of a shipped entry is left out.
    const auto held = [&](const baseType& e) {
        return boundary ? entries.count({e.cmd, e.tip}) > 0 : names.count(cp1251::upper(e.cmd)) > 0;
    };
    std::string carried;
    if (boundary) carried += part.lead;
    for (std::string_view piece : part.entries)
        if (!held(entryOf(piece))) carried += piece;
    if (!carried.empty() && !endsWithLineBreak(shippedNow)) carried.insert(0, "\r\n");
    return std::string(shippedNow) + carried;
}
