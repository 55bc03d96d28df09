#include "WindowPlaces.h"

#include <QSettings>
#include <QWidget>
#include <memory>

#include "DataFiles.h"
#include "QtPath.h"

namespace {

// None when the system names no folder for the user's files.
std::unique_ptr<QSettings> placesFile() {
    const std::filesystem::path settings = dataFiles().settings;
    if (settings.empty()) return nullptr;
    return std::make_unique<QSettings>(pathToQString(settings.parent_path() / "windows.ini"), QSettings::IniFormat);
}

QString key(const QWidget& window) { return window.objectName() + "/geometry"; }

}  // namespace

bool restorePlace(QWidget& window) {
    const auto file = placesFile();
    return file && window.restoreGeometry(file->value(key(window)).toByteArray());
}

// A place that cannot be written is not worth a message: the window opens
// where its layout puts it next time.
void rememberPlace(const QWidget& window) {
    if (const auto file = placesFile()) file->setValue(key(window), window.saveGeometry());
}
