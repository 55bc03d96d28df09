#include "FilePath.h"

#include "Cp1251.h"

std::filesystem::path nativePath(std::string_view cp1251Path) {
    const std::string utf8 = cp1251::toUtf8(cp1251Path);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string pathText(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return cp1251::fromUtf8(std::string(utf8.begin(), utf8.end()));
}
