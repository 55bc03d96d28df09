#include "CompletionModel.h"

#include <QBrush>
#include <QPalette>

#include "QtText.h"

void CompletionModel::setNames(std::unique_ptr<NameCompletions> names) {
    beginResetModel();
    names_ = std::move(names);
    span_ = {0, 0};
    endResetModel();
}

void CompletionModel::show(NameCompletions::Span span) {
    beginResetModel();
    span_ = span;
    endResetModel();
}

int CompletionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(span_.count);
}

int CompletionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant CompletionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) {
        const CompletionItem& row = item(index.row());
        return toQString(index.column() == 0 ? row.name : row.summary);
    }
    if (role == Qt::ForegroundRole && index.column() == 1) return QPalette().brush(QPalette::PlaceholderText);
    return {};
}
