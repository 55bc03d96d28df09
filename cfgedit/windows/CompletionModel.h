#pragma once
// The rows of the completion list: some of the base's names with the first
// line of each description.
#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "lookup/NameCompletions.h"

class CompletionModel : public QAbstractTableModel {
public:
    void setNames(std::unique_ptr<NameCompletions> names);
    const NameCompletions* names() const { return names_.get(); }
    // rows: positions in the names' items, in the order shown.
    void show(std::vector<std::size_t> rows);
    const CompletionItem& item(int row) const { return names_->items()[rows_[row]]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::unique_ptr<NameCompletions> names_;
    std::vector<std::size_t> rows_;
};
