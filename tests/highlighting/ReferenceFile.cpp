/*
 * Compares text with a reference file and, when they differ, returns the file's path followed by a
 * line diff. The environment variable turns the comparison into a rewrite of the file.
 */
#include "ReferenceFile.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "ScratchDir.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A plain longest-common-subsequence diff: references are a few dozen lines,
// and no diff is at hand in the standard library.
std::string lineDiff(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    // common[i][j] holds the length of the longest common subsequence of a[i..] and b[j..]. The
    // table is filled from the ends, so each cell reads only cells already computed.
    for (size_t i = a.size(); i-- > 0;)
        for (size_t j = b.size(); j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::string out;
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            out += "  " + a[i++] + "\n";
            ++j;
        } else if (j < b.size() && (i == a.size() || common[i][j + 1] >= common[i + 1][j])) {
            out += "+ " + b[j++] + "\n";
        } else {
            out += "- " + a[i++] + "\n";
        }
    }
    return out;
}

}  // namespace

std::string compareWithReference(const std::string& path, const std::string& actual) {
    if (std::getenv("TARNWELL_UPDATE_REFERENCES")) {
        writeFile(path, actual);
        return {};
    }
    const std::string expected = fileBytes(path);
    if (expected == actual) return {};
    return path + " differs (make update-references rewrites it after a deliberate change):\n" +
           lineDiff(linesOf(expected), linesOf(actual));
}
