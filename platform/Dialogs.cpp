/*
 * Gives the default common dialogs on Qt's static dialogs, plus the switch that routes `dialogs()`
 * to a replacement. Each method converts the framework's strings, paths and colours to Qt's types
 * and turns a cancel into an empty optional. `current` points at the built-in instance until
 * `setDialogs` installs another.
 */
#include "Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QStringList>

#include "QtColor.h"
#include "QtPath.h"
#include "QtText.h"

namespace {

DialogServices defaultDialogs;
// Never null: `setDialogs` falls back to the built-in instance.
DialogServices* current = &defaultDialogs;

// "Text files|*.txt|All|*.*" -> "Text files (*.txt);;All (*.*)"
QString qtFilter(const std::string& filter) {
    // Parts are taken in pairs and an unpaired last part is dropped, so "Text|*.txt|All" gives
    // "Text (*.txt)".
    const QStringList parts = toQString(filter).split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) entries << parts[i] + " (" + parts[i + 1] + ")";
    return entries.join(";;");
}

// Qt returns an empty string when the user cancels.
std::optional<std::filesystem::path> chosenPath(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return pathFromQString(path);
}

}  // namespace

std::optional<std::filesystem::path> DialogServices::openFile(QWidget* parent, const std::string& title,
                                                              const std::string& filter,
                                                              const std::filesystem::path& startAt) {
    return chosenPath(QFileDialog::getOpenFileName(parent, toQString(title), pathToQString(startAt), qtFilter(filter)));
}

std::optional<std::filesystem::path> DialogServices::saveFile(QWidget* parent, const std::string& title,
                                                              const std::string& filter,
                                                              const std::filesystem::path& startAt) {
    // No selected-filter output is asked for, and Qt's overwrite question is switched off, as the
    // header promises.
    return chosenPath(QFileDialog::getSaveFileName(parent, toQString(title), pathToQString(startAt), qtFilter(filter),
                                                   nullptr, QFileDialog::DontConfirmOverwrite));
}

std::optional<TColor> DialogServices::chooseColor(QWidget* parent, TColor initial) {
    const QColor chosen = QColorDialog::getColor(toQColor(initial), parent);
    // Qt's colour dialog gives an invalid colour on cancel.
    if (!chosen.isValid()) return std::nullopt;
    return fromQColor(chosen);
}

std::optional<FontChoice> DialogServices::chooseFont(QWidget* parent, const FontChoice& initial) {
    QFont start(toQString(initial.name));
    // A size of zero or less keeps QFont's default point size.
    if (initial.size > 0) start.setPointSize(initial.size);
    // A name the system lacks (Courier New on Linux) would leave the dialog on
    // its own default: start from the family the editor really shows.
    start.setFamily(QFontInfo(start).family());
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, parent);
    if (!ok) return std::nullopt;
    return FontChoice{fromQString(chosen.family()), chosen.pointSize()};
}

DialogServices& dialogs() { return *current; }

DialogServices* setDialogs(DialogServices* replacement) {
    // The built-in instance is reported as nullptr, so a caller that passes the returned value
    // back gets exactly the earlier state.
    DialogServices* previous = current == &defaultDialogs ? nullptr : current;
    current = replacement ? replacement : &defaultDialogs;
    return previous;
}
