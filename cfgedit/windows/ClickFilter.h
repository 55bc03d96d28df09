#pragma once
// The framework's OnClick for widgets Qt gives no click signal (labels, edit
// fields, the memo): a left button released over the widget.
#include <QObject>
#include <functional>

class QWidget;

class ClickFilter : public QObject {
public:
    // Owned by target; the handler runs guarded.
    static void install(QWidget* target, std::function<void()> onClick);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClickFilter(QWidget* target, std::function<void()> onClick);
    QWidget* target_;
    std::function<void()> onClick_;
};
