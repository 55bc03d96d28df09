#pragma once
// Breaks the lines of a description to the width of the main window's
// description box, measured in the font it shows them in, so that no entry
// needs sideways scrolling. A line that starts with a label ("Значения:",
// "Пример:" ...) goes on over lines indented by two blanks; a value list
// prefers to break between its items. No line is made to start with "[".
#include <QFont>
#include <string>
#include <vector>

class LineWrap {
public:
    // Needs a QGuiApplication.
    LineWrap();
    std::vector<std::string> wrap(const std::string& utf8Line) const;
    bool fits(const std::string& utf8Line) const;

private:
    double width(const std::string& utf8) const;

    QFont font_;
};
