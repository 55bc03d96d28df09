#pragma once
// The command line, as desktop programs take it: --help, --version and a
// config file to open in the editor ("Open with" in a file manager passes it).
// Help, version and a wrong option print their text and end the program.
#include <QStringList>
#include <filesystem>
#include <optional>

struct CommandLine {
    std::optional<std::filesystem::path> configFile;  // absolute, every character kept
};

CommandLine parseCommandLine(const QStringList& arguments);

// Help or version asked for: these print without a display, before any window
// system is needed.
bool wantsHelpOrVersion(int argc, const char* const* argv);
