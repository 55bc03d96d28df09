#pragma once
// The editor's tools over its memo: the config check (F7, or "Проверить
// конфиг" in the memo's context menu) with its findings window beside the
// editor, name completion (Ctrl+Space) and help on hover. The check runs only
// when asked, never while typing.
#include <QObject>
#include <memory>

#include "CommandBase.h"

class QAction;
class QPlainTextEdit;
class CompletionList;
class HoverHelp;
class TfrmFindings;

class ConfigTools : public QObject {
public:
    ConfigTools(QWidget& editor, QPlainTextEdit& memo, const CommandBase& base);
    ~ConfigTools() override;

    void checkConfig();
    void baseChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TfrmFindings& findings();
    void placeBesideEditor(QWidget& window) const;
    void goTo(std::size_t offset, std::size_t length);
    void showContextMenu(QPoint at);

    QWidget& editor_;
    QPlainTextEdit& memo_;
    const CommandBase& base_;
    QAction* checkAction_;  // owned by the editor, which lists it for F7
    std::unique_ptr<TfrmFindings> findings_;
    bool placeKept_ = false;  // the player's place from an earlier run: not moved beside the editor
    std::unique_ptr<CompletionList> completion_;
    std::unique_ptr<HoverHelp> hover_;
};
