// Writes the shipped command base from its UTF-8 sources in resources/base-src/:
// Windows-1251, CR LF, entries in source order. A name found in several sources
// becomes one entry: the later origins join its first line and their text is
// appended; the first line stays whole (too wide, it loses its module) and the
// others are broken to the width of the description box. Every
// problem of every entry is listed, and so is every name of the facts tables
// (facts/*.tsv) that has no entry; any problem stops the build of the file
// (the rules are in resources/base-src/README.md).
//
// usage: make_base <base-src folder> <output base.tnw>
#include <QGuiApplication>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsciiCase.h"
#include "Cp1251.h"
#include "EntryCheck.h"
#include "FactsTables.h"
#include "FileError.h"
#include "FileSave.h"
#include "FirstLine.h"
#include "LineWrap.h"
#include "NameMentions.h"
#include "QtText.h"
#include "SourceFile.h"

namespace {

const char* const kSources[] = {"q3-client.txt", "q3-cgame.txt", "q3-server.txt", "teamarena.txt",
                                "ports.txt",     "cnq3.txt",     "osp.txt",       "osp-server.txt",
                                "cpma.txt",      "defrag.txt",   "gtv.txt"};

class BaseBuild {
public:
    void add(SourceEntry block) {
        for (const std::string& p : checkBlock(block)) report(block, p);
        if (block.lines.empty()) return;
        auto [it, fresh] = index_.emplace(ascii::upper(block.name), base_.size());
        if (fresh) {
            base_.push_back(std::move(block));
            return;
        }
        join(base_[it->second], block);
    }

    void checkJoined(const NameMentions& mentions) {
        for (const SourceEntry& e : base_) {
            for (const std::string& p : checkFacts(e)) report(e, p);
            for (const std::string& name : mentions.dangling(e)) report(e, "mentions " + name + ", which has no entry");
        }
    }

    void checkRegistered(const std::vector<RegisteredName>& registered) {
        for (const RegisteredName& r : namesWithoutEntry(registered, base_)) {
            std::cerr << r.where << ": [" << r.name << "]: registered by " << r.origin << ", has no entry\n";
            ++problems_;
        }
    }

    // After the joins: a first line broken over two would lose the entry its kind and origins.
    void fitFirstLines(const LineWrap& wrap) {
        for (SourceEntry& e : base_) {
            const auto line = parseFirstLine(e.lines.front());
            if (!line) continue;  // reported with its block
            const auto fitted = fittedFirstLine(*line, [&](const std::string& text) { return wrap.fits(text); });
            if (fitted)
                e.lines.front() = *fitted;
            else
                report(e, "first line is wider than the description box even without its module");
        }
    }

    const std::vector<SourceEntry>& base() const { return base_; }
    int problems() const { return problems_; }

private:
    void join(SourceEntry& into, const SourceEntry& more) {
        const auto first = parseFirstLine(into.lines.front());
        const auto second = parseFirstLine(more.lines.front());
        if (first && second && first->kind != second->kind) report(more, "kind differs from " + into.where);
        if (first && second) into.lines.front() = renderFirstLine(joinFirstLines(*first, *second));
        into.lines.insert(into.lines.end(), more.lines.begin() + 1, more.lines.end());
    }

    void report(const SourceEntry& e, const std::string& problem) {
        std::cerr << e.where << ": [" << e.name << "]: " << problem << "\n";
        ++problems_;
    }

    std::vector<SourceEntry> base_;
    std::map<std::string, size_t> index_;
    int problems_ = 0;
};

std::string render(const std::vector<SourceEntry>& base, const LineWrap& wrap) {
    std::string out;
    for (const SourceEntry& e : base) {
        if (!out.empty()) out += "\r\n";
        out += "[" + e.name + "]\r\n";
        for (const std::string& line : e.lines)
            for (const std::string& part : wrap.wrap(line)) out += cp1251::fromUtf8(part) + "\r\n";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // for the font metrics of the line breaks
    if (argc != 3) {
        std::cerr << "usage: make_base <base-src folder> <output base.tnw>\n";
        return 2;
    }
    try {
        const std::string folder = argv[1];
        BaseBuild build;
        for (const char* source : kSources)
            for (SourceEntry& block : readSourceFile(folder + "/" + source)) build.add(std::move(block));
        build.checkJoined(NameMentions(build.base(), readWordList(folder + "/known-names.txt"),
                                       readWordList(folder + "/not-names.txt")));
        build.checkRegistered(readFactsTables(folder + "/facts"));
        const LineWrap wrap;
        build.fitFirstLines(wrap);
        if (build.problems() > 0) {
            std::cerr << "make_base: " << build.problems() << " problems, nothing written\n";
            return 1;
        }
        const std::string bytes = render(build.base(), wrap);
        withFrameworkWords([&] { saveWholeFile(std::filesystem::path(argv[2]), bytes, FollowLinks::Yes); });
        std::cout << build.base().size() << " entries written to " << argv[2] << "\n";
    } catch (const FileError& e) {  // its text is Windows-1251, the terminal's UTF-8
        std::cerr << "make_base: " << toQString(e.what()).toStdString() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "make_base: " << e.what() << "\n";
        return 1;
    }
}
