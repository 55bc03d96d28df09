#pragma once
// Where the program keeps its files. Portable, when the executable's folder
// holds base.tnw and may be written: everything beside the executable, as
// ever. Installed: the shipped base and default settings in the installed
// data folder, the user's copy of the base and the settings in the user's
// own data and config folders.
#include <string>

struct DataFiles {
    std::string base;             // the base read and appended to
    std::string settings;         // the settings written
    std::string defaultSettings;  // read while `settings` does not exist; empty when portable
    std::string shippedBase;      // the base the user's copy is made from; empty when portable
    std::string baseOrigin;       // the shipped base the user's copy was last made from

    bool portable() const { return shippedBase.empty(); }
    std::string settingsToRead() const;
};

// Worked out once for the program directory; setProgramDir starts afresh.
const DataFiles& dataFiles();
