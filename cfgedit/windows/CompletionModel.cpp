/*
 * Exposes a NameCompletions list through a vector of indexes into its items, in two columns, name
 * and summary. show swaps the indexes and setNames swaps the list and clears them, both as full
 * resets so that views read everything again.
 */
#include "CompletionModel.h"

#include <QBrush>
#include <QPalette>

#include "QtText.h"

void CompletionModel::setNames(std::unique_ptr<NameCompletions> names) {
    beginResetModel();
    names_ = std::move(names);
    rows_.clear();
    endResetModel();
}

void CompletionModel::show(std::vector<std::size_t> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int CompletionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CompletionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant CompletionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) {
        const CompletionItem& row = item(index.row());
        return toQString(index.column() == 0 ? row.name : row.summary);
    }
    // The summary column takes the palette's placeholder brush, dimmer than the names.
    if (role == Qt::ForegroundRole && index.column() == 1) return QPalette().brush(QPalette::PlaceholderText);
    return {};
}
