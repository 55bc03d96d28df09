#pragma once
// Where the player left the windows that may be resized, kept by their
// object names in a file of their own beside the settings (cfg.tnw keeps its
// eleven lines). A window with nothing kept stays where its layout puts it.
class QWidget;

// True when a place was kept for the window and it took it.
bool restorePlace(QWidget& window);
void rememberPlace(const QWidget& window);
