#pragma once
// Name completion in the config memo: Ctrl+Space lists the base's names that
// start with the word before the caret (letter case ignored, in the main
// window's order), each with the first line of its description. Typing
// narrows the list; Enter or Tab puts the chosen name in place of the word,
// Esc closes. The memo keeps the focus all along.
#include <QObject>
#include <memory>

#include "CommandBase.h"
#include "CompletionModel.h"

class QPlainTextEdit;
class QTreeView;

class CompletionList : public QObject {
public:
    CompletionList(QPlainTextEdit& memo, const CommandBase& base);
    ~CompletionList() override;

    bool isOpen() const;
    void open();
    void close();
    // The base was loaded again: the names are read anew at the next open.
    void baseChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void narrow();
    void fitRows();
    void choose(int row);
    void place();

    QPlainTextEdit& memo_;
    const CommandBase& base_;
    CompletionModel model_;
    std::unique_ptr<QTreeView> view_;
    int block_ = -1;     // the caret's line when the list opened
    int wordStart_ = 0;  // in that line
};
