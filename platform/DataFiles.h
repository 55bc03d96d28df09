#pragma once
// Where the program keeps its files. Portable, when the executable's folder
// holds base.tnw and may be written: everything beside the executable, as
// ever. Installed: the shipped base and default settings in the installed
// data folder, the user's copy of the base and the settings in the user's
// own data and config folders, never the shipped files themselves.
#include <filesystem>

struct DataFiles {
    std::filesystem::path base;             // the base read and appended to; empty when the
                                            // system names no folder for the user's files
    std::filesystem::path settings;         // the settings written
    std::filesystem::path defaultSettings;  // read while `settings` does not exist; empty when portable
    std::filesystem::path shippedBase;      // the base the user's copy is made from; empty when portable
    std::filesystem::path baseOrigin;       // the shipped base the user's copy was last made from

    bool portable() const { return shippedBase.empty(); }
    std::filesystem::path settingsToRead() const;
};

// Worked out once for the program directory; setProgramDir starts afresh.
const DataFiles& dataFiles();
