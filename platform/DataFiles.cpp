#include "DataFiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <optional>
#include <utility>

#include "Application.h"
#include "QtText.h"
#include "TextFile.h"

namespace {

const std::string kBase = "base.tnw";
const std::string kSettings = "cfg.tnw";

// Tried rather than read from the folder's attributes, which on Windows do
// not tell who may write there.
bool mayWriteIn(const std::string& dir) {
    QTemporaryFile probe(toQString(dir) + "XXXXXX.tmp");
    return probe.open();
}

std::string userFolder(QStandardPaths::StandardLocation location) {
    return fromQString(QStandardPaths::writableLocation(location)) + "/tarnwell/";
}

// The installed data folder, found from the executable's so that any prefix
// works; else the program's own folder when it holds a base it may not write.
std::string shippedFolder(const std::string& programDir) {
    const std::string installed =
        fromQString(QDir::cleanPath(toQString(programDir + TARNWELL_SHIPPED_DATA_FROM_BIN))) + "/";
    for (const std::string& dir : {installed, programDir})
        if (fileExists(dir + kBase)) return dir;
    return {};
}

DataFiles locate(const std::string& programDir) {
    const bool portable = fileExists(programDir + kBase) && mayWriteIn(programDir);
    const std::string shipped = portable ? "" : shippedFolder(programDir);
    DataFiles files;
    if (shipped.empty()) {  // portable, or nothing installed: the base is missing there
        files.base = programDir + kBase;
        files.settings = programDir + kSettings;
        return files;
    }
    const std::string data = userFolder(QStandardPaths::GenericDataLocation);
    files.base = data + kBase;
    files.baseOrigin = data + "shipped-base.tnw";
    files.shippedBase = shipped + kBase;
    files.settings = userFolder(QStandardPaths::GenericConfigLocation) + kSettings;
    files.defaultSettings = shipped + kSettings;
    return files;
}

}  // namespace

std::string DataFiles::settingsToRead() const {
    return defaultSettings.empty() || fileExists(settings) ? settings : defaultSettings;
}

const DataFiles& dataFiles() {
    static std::optional<std::pair<std::string, DataFiles>> located;
    const std::string programDir = ProgramDir();
    if (!located || located->first != programDir) located.emplace(programDir, locate(programDir));
    return located->second;
}
