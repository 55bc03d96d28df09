/*
 * Moves the program's Windows-1251 strings into and out of Qt widgets, converting through QString
 * at each call.
 */
#include "WidgetText.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTextEdit>

#include "NameOrder.h"
#include "QtText.h"

std::string textOf(const QLineEdit* edit) { return fromQString(edit->text()); }

void setCaption(QLabel* label, std::string_view text) { label->setText(toQString(text)); }

void setMemoText(QTextEdit* memo, std::string_view text) {
    QString shown = toQString(text);
    // "a\r\nb\r\n" is shown as "a\nb": the final line break is dropped so that no empty last line
    // appears.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(u'\n')) shown.chop(1);
    memo->setPlainText(shown);
}

std::vector<std::string> memoLines(const QTextEdit* memo) {
    const QString text = memo->toPlainText();
    std::vector<std::string> lines;
    // An empty memo gives no lines; splitting it would give one empty line.
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split(u'\n')) lines.push_back(fromQString(line));
    return lines;
}

void fillSorted(QListWidget* list, std::vector<std::string> names) {
    sortNames(names);
    QStringList items;
    items.reserve(qsizetype(names.size()));
    for (const auto& name : names) items.append(toQString(name));
    // Blocked so that clear and addItems do not start the selection handlers with a half-filled
    // list.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(items);
}

void clearList(QListWidget* list) {
    const QSignalBlocker quiet(list);
    list->clear();
}
