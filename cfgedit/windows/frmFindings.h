#pragma once
// The findings of a config check beside the editor: a sortable list of line,
// kind and message, and the variables the config changes from their
// defaults. Enter or a double click on a row asks to show its place; Escape
// closes it. Its size and place are kept for the next run.
#include <QWidget>
#include <functional>
#include <memory>

#include "Finding.h"

namespace Ui {
class frmFindings;
}
class QTreeWidgetItem;

class TfrmFindings : public QWidget {
    Q_OBJECT

public:
    explicit TfrmFindings(QWidget* editor);
    ~TfrmFindings() override;

    // offset and length in the checked text.
    std::function<void(std::size_t offset, std::size_t length)> OnGoTo;

    void showReport(const ConfigReport& report);
    // The text changed after the check: places may have moved.
    void markStale();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void itemActivated(QTreeWidgetItem* item);

    std::unique_ptr<Ui::frmFindings> ui;
    QString summary_;
};
