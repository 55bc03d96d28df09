/*
 * Shows name completion as a focusless tool-tip QTreeView over the memo, backed by
 * CompletionModel. open records the caret's block and word start. narrow filters names by the text
 * from that start to the caret and closes when that word ends. place puts the list under the
 * word's start. Keys reach the list through an event filter on the memo, so the memo keeps focus.
 * Names are built at the first open and dropped by baseChanged.
 */
#include "CompletionList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTreeView>
#include <algorithm>

#include "Guard.h"
#include "QtText.h"
#include "Services.h"
#include "lookup/WordAtCaret.h"

namespace {

constexpr int kVisibleRows = 10;
constexpr int kListWidth = 520;

// The caret's line as the program's bytes, one per character, so columns carry over.
std::string lineAt(const QTextCursor& caret) { return fromQString(caret.block().text()); }

}  // namespace

CompletionList::CompletionList(QPlainTextEdit& memo, const CommandBase& base)
    : memo_(memo), base_(base), view_(std::make_unique<QTreeView>(&memo)) {
    QTreeView& view = *view_;
    view.setObjectName("boxComplete");
    // As a tool-tip window the list floats outside the memo's layout, and with NoFocus the memo
    // keeps taking the typing.
    view.setWindowFlags(Qt::ToolTip);
    view.setFocusPolicy(Qt::NoFocus);
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.setHeaderHidden(true);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setModel(&model_);
    connect(&view, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { guarded([&] { choose(index.row()); }); });
    // Every caret move runs narrow again; while closed, block_ is -1 and narrow returns at once.
    connect(&memo_, &QPlainTextEdit::cursorPositionChanged, this, [this] { guarded([this] { narrow(); }); });
    for (QScrollBar* bar : {memo_.horizontalScrollBar(), memo_.verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (isOpen()) place();  // stays under the word as the text scrolls
        });
    memo_.installEventFilter(this);
}

CompletionList::~CompletionList() = default;

bool CompletionList::isOpen() const { return view_->isVisible(); }

void CompletionList::open() {
    const QTextCursor caret = memo_.textCursor();
    block_ = caret.blockNumber();
    // lineAt gives one byte per character, so the byte index from wordRangeAtCaret is also the
    // block column.
    wordStart_ = static_cast<int>(wordRangeAtCaret(lineAt(caret), caret.positionInBlock()).start);
    // The names are built once per base; baseChanged sets them back to null.
    if (!model_.names()) model_.setNames(std::make_unique<NameCompletions>(base_));
    narrow();
    // narrow closes the list when no name matches, so a list that is still hidden has nothing to
    // show.
    if (!isOpen()) services().beep();  // nothing starts so
}

void CompletionList::baseChanged() {
    close();
    model_.setNames(nullptr);
}

void CompletionList::close() {
    block_ = -1;
    view_->hide();
}

// The word from where the list opened to the caret picks the names.
void CompletionList::narrow() {
    if (block_ < 0) return;
    const QTextCursor caret = memo_.textCursor();
    const int column = caret.positionInBlock();
    const std::string line = lineAt(caret);
    // A delimiter typed since, or the caret before the word's start, ends the word.
    if (caret.blockNumber() != block_ || column < wordStart_ ||
        wordRangeAtCaret(line, column).start != static_cast<std::size_t>(wordStart_))
        return close();
    // For the line "bind x" with wordStart_ 0 and the caret at column 3, the prefix is "bin".
    std::vector<std::size_t> rows = model_.names()->startingWith(line.substr(wordStart_, column - wordStart_));
    if (rows.empty()) return close();
    model_.show(std::move(rows));
    view_->setCurrentIndex(model_.index(0, 0));
    fitRows();
    // The list is placed only when first shown, because the word's start does not move while it
    // narrows.
    if (!isOpen()) place();
}

void CompletionList::fitRows() {
    const int rows = std::min(kVisibleRows, model_.rowCount());
    // The height is the row height times at most 10 rows plus both frames; the width stays fixed.
    view_->resize(kListWidth, view_->sizeHintForRow(0) * rows + 2 * view_->frameWidth());
}

void CompletionList::place() {
    QTextCursor wordStart = memo_.textCursor();
    wordStart.setPosition(memo_.textCursor().block().position() + wordStart_);
    // The name column takes 208 of the 520 pixels, and the summary has the rest.
    view_->setColumnWidth(0, kListWidth * 2 / 5);
    view_->move(memo_.viewport()->mapToGlobal(memo_.cursorRect(wordStart).bottomLeft()));
    view_->show();
}

// Puts the name in place of the whole word around the caret.
void CompletionList::choose(int row) {
    if (row < 0 || row >= model_.rowCount()) return;
    const QString name = toQString(model_.item(row).name);
    QTextCursor caret = memo_.textCursor();
    // The word's end is read first because the word may go on past the caret: choosing "bind" at
    // "bi|nd" replaces all of "bind".
    const auto end = static_cast<int>(wordRangeAtCaret(lineAt(caret), caret.positionInBlock()).end);
    // close comes before the edit because insertText moves the caret, and narrow then finds block_
    // at -1 instead of reopening the list.
    close();
    const int blockStart = caret.block().position();
    caret.setPosition(blockStart + wordStart_);
    caret.setPosition(blockStart + end, QTextCursor::KeepAnchor);
    caret.insertText(name);
    memo_.setTextCursor(caret);
}

bool CompletionList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) close();
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    bool handled = false;
    // Returning true consumes the key, so Enter, Tab and the arrows do not also reach the memo.
    guarded([&] { handled = keyPressed(key->key(), key->modifiers()); });
    return handled;
}

bool CompletionList::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Space && modifiers == Qt::ControlModifier) {
        open();
        return true;
    }
    if (!isOpen()) return false;
    const int row = view_->currentIndex().row();
    // A page step moves 9 rows, keeping one row of the previous view in sight.
    const int page = kVisibleRows - 1;
    const int last = model_.rowCount() - 1;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: choose(row); return true;
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_Up: view_->setCurrentIndex(model_.index(std::max(row - 1, 0), 0)); return true;
    case Qt::Key_Down: view_->setCurrentIndex(model_.index(std::min(row + 1, last), 0)); return true;
    case Qt::Key_PageUp: view_->setCurrentIndex(model_.index(std::max(row - page, 0), 0)); return true;
    case Qt::Key_PageDown: view_->setCurrentIndex(model_.index(std::min(row + page, last), 0)); return true;
    default: return false;
    }
}
