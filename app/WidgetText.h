#pragma once
// Windows-1251 text in and out of the main window's widgets.
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;

std::string textOf(const QLineEdit* edit);
void setCaption(QLabel* label, std::string_view text);

// A description (lines ended by CR LF) as the memo's lines.
void setMemoText(QTextEdit* memo, std::string_view text);
// The memo's lines; none when it holds no text.
std::vector<std::string> memoLines(const QTextEdit* memo);

// The list keeps its items sorted, the way a sorted list box does; filling
// it in one go keeps a long result cheap. Neither raises selection signals.
void fillSorted(QListWidget* list, std::vector<std::string> names);
void clearList(QListWidget* list);
