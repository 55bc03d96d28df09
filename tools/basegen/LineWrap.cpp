#include "LineWrap.h"

#include <QFontMetricsF>
#include <QString>

#include "Fonts.h"

namespace {

// memoTips is 456 pixels wide; its vertical scroll bar and the document's
// margins take the rest, with room to spare for another style's scroll bar.
constexpr double kBoxWidth = 420;

const char* const kLabels[] = {"По умолчанию:", "Диапазон:", "Значения:", "Биты:", "Флаги:", "Синтаксис:", "Пример:"};
const char* const kListLabels[] = {"Значения:", "Биты:", "Флаги:"};
const std::string kIndent = "  ";

bool startsWithAny(const std::string& line, const auto& labels) {
    for (const char* label : labels)
        if (line.rfind(label, 0) == 0) return true;
    return false;
}

// Words split at blanks; a word that starts with "[" stays with the one before,
// and a label stays whole.
std::vector<std::string> wordsOf(const std::string& line) {
    size_t labelEnd = 0;
    for (const char* label : kLabels)
        if (line.rfind(label, 0) == 0) labelEnd = std::string(label).size();
    std::vector<std::string> words;
    size_t from = 0;
    while (from <= line.size()) {
        size_t to = line.find(' ', from);
        if (to == std::string::npos) to = line.size();
        std::string word = line.substr(from, to - from);
        if (!words.empty() && ((!word.empty() && word.front() == '[') || from <= labelEnd))
            words.back() += " " + word;
        else
            words.push_back(word);
        from = to + 1;
    }
    return words;
}

}  // namespace

LineWrap::LineWrap() {
    fonts::installSubstitutes();
    font_ = QFont("MS Sans Serif");
    font_.setPixelSize(13);
}

double LineWrap::width(const std::string& utf8) const {
    return QFontMetricsF(font_).horizontalAdvance(QString::fromStdString(utf8));
}

bool LineWrap::fits(const std::string& utf8Line) const { return width(utf8Line) <= kBoxWidth; }

// Greedy by words. In a value list, a line that overflows goes back to the end
// of its last whole item when that keeps it at least half full.
std::vector<std::string> LineWrap::wrap(const std::string& utf8Line) const {
    if (fits(utf8Line)) return {utf8Line};
    const std::string continuation = startsWithAny(utf8Line, kLabels) ? kIndent : "";
    const bool list = startsWithAny(utf8Line, kListLabels);
    std::vector<std::string> out;
    std::string line;
    auto lastItemEnd = [&line] {
        const size_t at = line.rfind("; ");
        return at == std::string::npos ? at : at + 1;
    };
    for (const std::string& word : wordsOf(utf8Line)) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (width(longer) <= kBoxWidth || line.empty()) {
            line = longer;
            continue;
        }
        const size_t itemEnd = list ? lastItemEnd() : std::string::npos;
        if (itemEnd != std::string::npos && 2 * width(line.substr(0, itemEnd)) >= kBoxWidth) {
            out.push_back(line.substr(0, itemEnd));
            line = continuation + line.substr(itemEnd + 1);
            if (width(line + " " + word) <= kBoxWidth) {
                line += " " + word;
                continue;
            }
        }
        out.push_back(line);
        line = continuation + word;
    }
    out.push_back(line);
    return out;
}
