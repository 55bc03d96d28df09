// Writes the shipped command base from its UTF-8 sources in resources/base-src/:
// Windows-1251, CR LF, entries in source order. A name found in several sources
// becomes one entry: the later origins join its first line and their text is
// appended. Any entry the program would misread stops the build of the file.
//
// usage: make_base <base-src folder> <output base.tnw>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Cp1251.h"

namespace {

const char* const kSources[] = {"q3-client.txt", "q3-server.txt", "osp.txt", "defrag.txt", "gtv.txt"};
const std::string kSeparator = " \xC2\xB7 ";  // " · " in UTF-8

struct Entry {
    std::string name;
    std::vector<std::string> lines;  // UTF-8
};

std::vector<Entry> readSource(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Entry> entries;
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            inEntry = false;
        } else if (!inEntry) {
            if (line.size() < 3 || line.front() != '[' || line.back() != ']')
                throw std::runtime_error(path + ": expected a header, got: " + line);
            entries.push_back({line.substr(1, line.size() - 2), {}});
            inEntry = true;
        } else {
            entries.back().lines.push_back(line);
        }
    }
    return entries;
}

bool validName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return c == '+' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
               (c >= 'a' && c <= 'z');
    });
}

std::string origins(const std::string& firstLine) {
    const size_t at = firstLine.find(kSeparator);
    return at == std::string::npos ? firstLine : firstLine.substr(at + kSeparator.size());
}

[[noreturn]] void fail(const Entry& e, const std::string& why) {
    throw std::runtime_error("[" + e.name + "]: " + why);
}

// Checked after merging: an addendum alone need not repeat the default.
void checkDefault(const Entry& e) {
    if (e.lines.front().rfind("Переменная", 0) == 0 &&
        std::none_of(e.lines.begin(), e.lines.end(),
                     [](const std::string& l) { return l.rfind("По умолчанию", 0) == 0; }))
        fail(e, "variable without a default");
}

void check(const Entry& e) {
    if (!validName(e.name)) fail(e, "name has characters the lookup rejects");
    if (e.lines.empty()) fail(e, "no description");
    const std::string& first = e.lines.front();
    if (first.rfind("Команда" + kSeparator, 0) != 0 && first.rfind("Переменная" + kSeparator, 0) != 0)
        fail(e, "first line is not the kind and origin");
    for (const std::string& l : e.lines) {
        if (l.front() == '[' || l.front() == ' ' || l.front() == '\t') fail(e, "line starts with '[' or a blank: " + l);
        if (cp1251::toUtf8(cp1251::fromUtf8(l)) != l) fail(e, "not expressible in Windows-1251: " + l);
    }
}

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return s;
}

std::vector<Entry> merge(const std::string& folder) {
    std::vector<Entry> base;
    std::map<std::string, size_t> index;
    for (const char* source : kSources) {
        for (Entry& e : readSource(folder + "/" + source)) {
            check(e);
            auto [it, fresh] = index.emplace(upperAscii(e.name), base.size());
            if (fresh) {
                base.push_back(std::move(e));
                continue;
            }
            Entry& into = base[it->second];
            into.lines.front() += kSeparator + origins(e.lines.front());
            into.lines.insert(into.lines.end(), e.lines.begin() + 1, e.lines.end());
        }
    }
    for (const Entry& e : base) checkDefault(e);
    return base;
}

std::string render(const std::vector<Entry>& base) {
    std::string out;
    for (const Entry& e : base) {
        if (!out.empty()) out += "\r\n";
        out += "[" + e.name + "]\r\n";
        for (const std::string& l : e.lines) out += cp1251::fromUtf8(l) + "\r\n";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_base <base-src folder> <output base.tnw>\n";
        return 2;
    }
    try {
        const std::vector<Entry> base = merge(argv[1]);
        std::ofstream(argv[2], std::ios::binary) << render(base);
        std::cout << base.size() << " entries written to " << argv[2] << "\n";
    } catch (const std::exception& e) {
        std::cerr << "make_base: " << e.what() << "\n";
        return 1;
    }
}
