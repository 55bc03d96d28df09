/*
 * Its QTemporaryDir becomes the program's directory on construction and is cleared with an empty
 * path on destruction. path, write and read join names onto that folder and move whole files in
 * binary mode.
 */
#include "TestFiles.h"

#include <fstream>
#include <sstream>

#include "Application.h"
#include "Cp1251.h"

std::string w1251(std::string_view utf8) { return cp1251::fromUtf8(utf8); }

ProgramDirFixture::ProgramDirFixture() { setProgramDir(dir_.path().toStdString()); }

ProgramDirFixture::~ProgramDirFixture() { setProgramDir(""); }

std::string ProgramDirFixture::path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }

void ProgramDirFixture::write(const std::string& name, std::string_view bytes) const { writeFile(path(name), bytes); }

std::string ProgramDirFixture::read(const std::string& name) const { return fileBytes(path(name)); }

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
