#pragma once
// A program installed into a scratch prefix, with scratch folders of the
// user's own: bin/ (the program directory, holding no base), share/tarnwell/
// for the shipped files, and the user's data and config folders. The program
// takes bin/ as its directory while the tree lives.
#include <QByteArray>
#include <string>
#include <string_view>

#include "ScratchDir.h"

class InstalledTree {
public:
    InstalledTree();
    ~InstalledTree();

    void ship(const std::string& name, std::string_view bytes) const;  // into share/tarnwell/
    std::string shipped(const std::string& name) const;                // path in share/tarnwell/
    std::string userData(const std::string& name) const;               // path in the user's data folder
    std::string userConfig(const std::string& name) const;             // path in the user's config folder

private:
    ScratchDir root_;
    QByteArray dataHome_, configHome_;  // the environment as it was
};
