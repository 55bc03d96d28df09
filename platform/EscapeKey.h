#pragma once
// Escape closes a window, as it does a dialog.
#include <functional>

class QWidget;

// onEscape: how the window closes; empty for QWidget::close.
void closeOnEscape(QWidget& window, std::function<void()> onEscape = {});
