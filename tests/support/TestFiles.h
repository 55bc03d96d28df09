#pragma once
// Scratch folders and byte-exact files for tests. Texts in tests are written
// in UTF-8 and converted with w1251() to the program's own bytes.
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <string_view>

std::string w1251(std::string_view utf8);

// Whole files, byte for byte.
std::string fileBytes(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// A fresh folder that the program takes as its own directory while it lives.
class ProgramDirFixture {
public:
    ProgramDirFixture();
    ~ProgramDirFixture();
    std::string path(const std::string& name) const;  // folder + name
    void write(const std::string& name, std::string_view bytes) const;
    std::string read(const std::string& name) const;

private:
    QTemporaryDir dir_;
};
