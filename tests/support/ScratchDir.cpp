/*
 * Creates a uniquely named folder under the system temp directory and removes it with its contents
 * on destruction. Names pass through as UTF-8 strings and are turned back into paths with
 * utf8Path, so non-ASCII names keep their UTF-8 bytes.
 */
#include "ScratchDir.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "Cp1251.h"

namespace {

std::filesystem::path utf8Path(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::filesystem::path freshFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A random 64-bit number names the folder. create_directory returns false when the folder
        // already exists, so a clash just tries another number.
        auto dir = std::filesystem::temp_directory_path() / ("tarnwell-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(dir)) return dir;
    }
    // Reached only after 100 names in a row were already taken.
    throw std::runtime_error("no scratch folder");
}

}  // namespace

std::string w1251(std::string_view utf8) { return cp1251::fromUtf8(utf8); }

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // A file that could not be opened yields no bytes, so the result is empty.
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

ScratchDir::ScratchDir() : dir_(freshFolder()) {}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(dir_, ignored);
}

std::string ScratchDir::path(const std::string& name) const {
    const std::u8string folder = dir_.u8string();
    return std::string(folder.begin(), folder.end()) + "/" + name;
}

void ScratchDir::write(const std::string& name, std::string_view bytes) const {
    writeFile(utf8Path(path(name)), bytes);
}

std::string ScratchDir::read(const std::string& name) const { return fileBytes(utf8Path(path(name))); }
