#pragma once
// The rows of the completion list: a span of the base's names with the first
// line of each description.
#include <QAbstractTableModel>
#include <memory>

#include "lookup/NameCompletions.h"

class CompletionModel : public QAbstractTableModel {
public:
    void setNames(std::unique_ptr<NameCompletions> names);
    const NameCompletions* names() const { return names_.get(); }
    void show(NameCompletions::Span span);
    const CompletionItem& item(int row) const { return names_->items()[span_.first + row]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::unique_ptr<NameCompletions> names_;
    NameCompletions::Span span_{0, 0};
};
