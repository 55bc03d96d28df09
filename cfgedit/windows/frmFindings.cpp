/*
 * Fills two lists from a config check report: findings, and variables changed from their defaults.
 * Each row keeps its offset and length in the text in item data on column 0. Activating a row in
 * either list sends those two numbers to OnGoTo. showReport stores the summary line in summary_ so
 * that markStale can append its note to it. The window's place is remembered when it is hidden,
 * and when it is destroyed while still visible.
 */
#include "frmFindings.h"

#include <QTextDocument>
#include <QTreeWidgetItem>

#include "Cp1251.h"
#include "EscapeKey.h"
#include "Guard.h"
#include "QtText.h"
#include "WindowPlaces.h"
#include "ui_frmFindings.h"

namespace {

// Both numbers sit on column 0 under two different roles, so one item can carry both.
constexpr int kOffsetRole = Qt::UserRole;
constexpr int kLengthRole = Qt::UserRole + 1;

// A row that knows its place in the text.
class PlaceItem : public QTreeWidgetItem {
public:
    // Stored as qulonglong so that operator< and itemActivated can read them back with
    // toULongLong.
    PlaceItem(std::size_t offset, std::size_t length) {
        setData(0, kOffsetRole, QVariant::fromValue<qulonglong>(offset));
        setData(0, kLengthRole, QVariant::fromValue<qulonglong>(length));
    }
};

// Its line column sorts by the place, so line 12 comes after line 9.
class FindingItem : public PlaceItem {
public:
    using PlaceItem::PlaceItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        if (treeWidget()->sortColumn() != 0) return QTreeWidgetItem::operator<(other);
        return data(0, kOffsetRole).toULongLong() < other.data(0, kOffsetRole).toULongLong();
    }
};

// Passes the UTF-8 literal through the cp1251 conversion and toQString, the same route other text
// in this file takes.
QString w(const char* utf8) { return toQString(cp1251::fromUtf8(utf8)); }

// Sorting is off while rows are added, so rows are not re-sorted on every insert. The sort by
// column 0 at the end orders findings by their offset. The tooltip goes through
// convertFromPlainText, so characters in a message that look like markup show as typed.
void fillFindings(QTreeWidget& box, const std::vector<Finding>& findings) {
    box.setSortingEnabled(false);
    box.clear();
    for (const Finding& f : findings) {
        auto* item = new FindingItem(f.offset, f.length);
        item->setText(0, QString::number(f.line));
        item->setText(1, toQString(kindLabel(f.kind)));
        item->setText(2, toQString(f.message));
        item->setToolTip(2, Qt::convertFromPlainText(toQString(f.message)));
        box.addTopLevelItem(item);
    }
    box.setSortingEnabled(true);
    box.sortByColumn(0, Qt::AscendingOrder);
}

// These rows are plain PlaceItems, so column 0 sorts by the variable name as text.
void fillChanged(QTreeWidget& box, const std::vector<ChangedValue>& changed) {
    box.setSortingEnabled(false);
    box.clear();
    for (const ChangedValue& c : changed) {
        auto* item = new PlaceItem(c.offset, c.length);
        item->setText(0, toQString(c.name));
        item->setText(1, toQString(c.value));
        item->setText(2, toQString(c.defaultValue));
        box.addTopLevelItem(item);
    }
    box.setSortingEnabled(true);
    box.sortByColumn(0, Qt::AscendingOrder);
}

}  // namespace

// A window of its own over the editor, so it can be maximised like any other.
TfrmFindings::TfrmFindings(QWidget* editor)
    : QWidget(editor, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::frmFindings>()) {
    ui->setupUi(this);
    closeOnEscape(*this);
    ui->boxFindings->setColumnWidth(0, 64);
    ui->boxFindings->setColumnWidth(1, 150);
    ui->boxChanged->setColumnWidth(0, 170);
    ui->boxChanged->setColumnWidth(1, 140);
    // Both lists share one handler, run inside guarded, so an error from OnGoTo is handled there
    // and does not escape the signal.
    for (QTreeWidget* box : {ui->boxFindings, ui->boxChanged})
        connect(box, &QTreeWidget::itemActivated, this,
                [this](QTreeWidgetItem* item) { guarded([&] { itemActivated(item); }); });
}

// A hidden window has already saved its place in hideEvent.
TfrmFindings::~TfrmFindings() {
    if (isVisible()) rememberPlace(*this);
}

void TfrmFindings::hideEvent(QHideEvent* event) {
    rememberPlace(*this);
    QWidget::hideEvent(event);
}

// With 3 findings and 5 changed values, the summary reads "Замечаний: 3. Изменено переменных: 5.".
// An empty findings list gets its own wording instead of a count of 0.
void TfrmFindings::showReport(const ConfigReport& report) {
    fillFindings(*ui->boxFindings, report.findings);
    fillChanged(*ui->boxChanged, report.changed);
    summary_ = report.findings.empty() ? w("Замечаний нет.")
                                       : w("Замечаний: ") + QString::number(report.findings.size()) + '.';
    summary_ += w(" Изменено переменных: ") + QString::number(report.changed.size()) + '.';
    ui->lblSummary->setText(summary_);
}

// The note is always added to the stored summary_, so calling this more than once never stacks the
// note twice.
void TfrmFindings::markStale() {
    ui->lblSummary->setText(summary_ + w(" Текст изменён после проверки: F7 проверит его снова."));
}

// When OnGoTo is not set, activating a row does nothing.
void TfrmFindings::itemActivated(QTreeWidgetItem* item) {
    if (OnGoTo) OnGoTo(item->data(0, kOffsetRole).toULongLong(), item->data(0, kLengthRole).toULongLong());
}
