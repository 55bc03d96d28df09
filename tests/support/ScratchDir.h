#pragma once
// Scratch folders and byte-exact files for tests, without Qt. Texts in tests
// are written in UTF-8 and converted with w1251() to the program's own bytes.
#include <filesystem>
#include <string>
#include <string_view>

std::string w1251(std::string_view utf8);

// Whole files, byte for byte; reading a file that is not there gives nothing.
std::string fileBytes(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// A fresh folder of its own, removed with everything in it at the end.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string path(const std::string& name) const;  // folder + "/" + name, UTF-8
    void write(const std::string& name, std::string_view bytes) const;
    std::string read(const std::string& name) const;

private:
    std::filesystem::path dir_;
};
