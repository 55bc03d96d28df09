#pragma once
// Qt's own texts (file, font and colour dialogs, edit menus, message box
// buttons) in Russian, like the rest of the windows, whatever the locale.
class QCoreApplication;

void installRussianStandardTexts(QCoreApplication& application);
