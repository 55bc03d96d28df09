#pragma once
// Every name a description mentions must have an entry of its own. A word is
// taken for a name when it has a "_", starts with "+" or "-", or is a known
// name of the game or a mod; words that only look like names (GL_NEAREST,
// KP_ENTER) are listed as not names.
#include <set>
#include <string>
#include <vector>

#include "SourceFile.h"

class NameMentions {
public:
    // All three sets compare without letter case.
    NameMentions(const std::vector<SourceEntry>& base, const std::vector<std::string>& knownNames,
                 const std::vector<std::string>& notNames);

    // The mentioned names that have no entry.
    std::vector<std::string> dangling(const SourceEntry& entry) const;

private:
    bool isMention(const std::string& word, bool signedWord) const;
    bool isEntry(const std::string& word) const;

    std::set<std::string> entries_;
    std::set<std::string> known_;
    std::set<std::string> notNames_;
};

// One word per line; empty lines and lines starting with "#" are skipped.
std::vector<std::string> readWordList(const std::string& path);
