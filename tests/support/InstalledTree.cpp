/*
 * Builds the scratch install and points the XDG data and config variables and the program
 * directory into it. The destructor puts back the earlier values.
 */
#include "InstalledTree.h"

#include <QDir>

#include "Application.h"

// The variables are saved in the initializer list, before the body overwrites them.
InstalledTree::InstalledTree() : dataHome_(qgetenv("XDG_DATA_HOME")), configHome_(qgetenv("XDG_CONFIG_HOME")) {
    for (const char* folder : {"bin", "share/tarnwell", "home/data", "home/config"})
        QDir().mkpath(QString::fromStdString(root_.path(folder)));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root_.path("home/data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(root_.path("home/config")));
    setProgramDir(root_.path("bin"));
}

InstalledTree::~InstalledTree() {
    setProgramDir("");
    qputenv("XDG_DATA_HOME", dataHome_);
    qputenv("XDG_CONFIG_HOME", configHome_);
}

void InstalledTree::ship(const std::string& name, std::string_view bytes) const {
    root_.write("share/tarnwell/" + name, bytes);
}

std::string InstalledTree::shipped(const std::string& name) const { return root_.path("share/tarnwell/" + name); }

// The tarnwell subfolder is not created here; until something makes it, only home/data exists.
std::string InstalledTree::userData(const std::string& name) const { return root_.path("home/data/tarnwell/" + name); }

std::string InstalledTree::userConfig(const std::string& name) const {
    return root_.path("home/config/tarnwell/" + name);
}
