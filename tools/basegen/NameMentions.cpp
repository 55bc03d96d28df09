/*
 * Finds names that a description mentions but that have no entry in the base. The constructor
 * lowers every base name, known name and not-name into its own set. dangling scans each line after
 * the first with wordsOf, keeps the words isMention takes for names, and returns the ones isEntry
 * cannot match, once for every occurrence.
 */
#include "NameMentions.h"

#include <fstream>
#include <stdexcept>

namespace {

// Only ASCII capitals change ('A' + 32 is 'a'); the bytes of UTF-8 Cyrillic pass through
// unchanged.
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return text;
}

bool isWordChar(char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Words of Latin letters, digits and "_" that start with a letter; a "+" or
// "-" right before one (after a blank, a quote or the line start) is kept.
// Words right after a "." are file extensions and skipped.
std::vector<std::pair<std::string, bool>> wordsOf(const std::string& line) {
    std::vector<std::pair<std::string, bool>> words;
    for (size_t i = 0; i < line.size();) {
        if (!isWordChar(line[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < line.size() && isWordChar(line[end])) ++end;
        const bool afterDot = i > 0 && line[i - 1] == '.';
        // A sign counts only at the line start or after a blank, a quote or "(": "+set" at the
        // start gives "+set", while "a-b" gives plain "b".
        const bool sign = i > 0 && (line[i - 1] == '+' || line[i - 1] == '-') &&
                          (i == 1 || line[i - 2] == ' ' || line[i - 2] == '"' || line[i - 2] == '(');
        // A run that starts with a digit or "_" yields no word, and i still jumps past the whole
        // run, so "3dfx" gives nothing rather than "dfx".
        if (isLetter(line[i]) && !afterDot)
            words.emplace_back(sign ? line.substr(i - 1, end - i + 1) : line.substr(i, end - i), sign);
        i = end;
    }
    return words;
}

}  // namespace

NameMentions::NameMentions(const std::vector<SourceEntry>& base, const std::vector<std::string>& knownNames,
                           const std::vector<std::string>& notNames) {
    for (const SourceEntry& e : base) entries_.insert(lower(e.name));
    for (const std::string& name : knownNames) known_.insert(lower(name));
    for (const std::string& word : notNames) notNames_.insert(lower(word));
}

bool NameMentions::isMention(const std::string& word, bool signedWord) const {
    return signedWord || word.find('_') != std::string::npos || known_.count(lower(word));
}

// "+set" on a command line means the command set.
bool NameMentions::isEntry(const std::string& word) const {
    const std::string key = lower(word);
    // Only "+" is stripped; a word with "-" must itself be an entry or a not-name. Words are never
    // empty, so key[0] exists.
    return entries_.count(key) || notNames_.count(key) || (key[0] == '+' && entries_.count(key.substr(1)));
}

std::vector<std::string> NameMentions::dangling(const SourceEntry& entry) const {
    std::vector<std::string> missing;
    for (size_t i = 1; i < entry.lines.size(); ++i)
        for (const auto& [word, signedWord] : wordsOf(entry.lines[i]))
            if (isMention(word, signedWord) && !isEntry(word)) missing.push_back(word);
    return missing;
}

std::vector<std::string> readWordList(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) {
        // Strips the CR that CR LF files leave, so the words compare equal to the names.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') words.push_back(line);
    }
    return words;
}
