#include "DataFiles.h"

#include <QStandardPaths>
#include <QTemporaryFile>
#include <optional>
#include <utility>

#include "Application.h"
#include "FileRead.h"
#include "QtPath.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBase = "base.tnw";
const fs::path kSettings = "cfg.tnw";

// Tried rather than read from the folder's attributes, which on Windows do
// not tell who may write there.
bool mayWriteIn(const fs::path& dir) {
    QTemporaryFile probe(pathToQString(dir / "XXXXXX.tmp"));
    return probe.open();
}

// Empty when the system cannot say where the user's files go: they must not
// land in some folder by chance.
fs::path userFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return folder.isEmpty() ? fs::path() : pathFromQString(folder) / "tarnwell";
}

// Installed into the user's own prefix (~/.local), the user's data folder is
// the shipped one, which the next install writes over: the user's files then
// keep a folder of their own inside it.
fs::path apartFrom(const fs::path& shipped, fs::path folder) {
    std::error_code error;
    if (!folder.empty() && fs::equivalent(shipped, folder, error)) folder /= "user";
    return folder;
}

// The installed data folder, found from the executable's so that any prefix
// works; else the program's own folder when it holds a base it may not write.
fs::path shippedFolder(const fs::path& programDir) {
    const fs::path installed = (programDir / TARNWELL_SHIPPED_DATA_FROM_BIN).lexically_normal();
    for (const fs::path& dir : {installed, programDir})
        if (fileExists(dir / kBase)) return dir;
    return {};
}

DataFiles locate(const fs::path& programDir) {
    const bool portable = fileExists(programDir / kBase) && mayWriteIn(programDir);
    const fs::path shipped = portable ? fs::path() : shippedFolder(programDir);
    DataFiles files;
    if (shipped.empty()) {  // portable, or nothing installed: the base is missing there
        files.base = programDir / kBase;
        files.settings = programDir / kSettings;
        return files;
    }
    files.shippedBase = shipped / kBase;
    files.defaultSettings = shipped / kSettings;
    const fs::path data = apartFrom(shipped, userFolder(QStandardPaths::GenericDataLocation));
    const fs::path config = apartFrom(shipped, userFolder(QStandardPaths::GenericConfigLocation));
    if (data.empty() || config.empty()) return files;
    files.base = data / kBase;
    files.baseOrigin = data / "shipped-base.tnw";
    files.settings = config / kSettings;
    return files;
}

}  // namespace

fs::path DataFiles::settingsToRead() const {
    return defaultSettings.empty() || fileExists(settings) ? settings : defaultSettings;
}

const DataFiles& dataFiles() {
    static std::optional<std::pair<fs::path, DataFiles>> located;
    const fs::path programDir = ProgramDir();
    if (!located || located->first != programDir) located.emplace(programDir, locate(programDir));
    return located->second;
}
