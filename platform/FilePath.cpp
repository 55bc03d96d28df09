/*
 * Converts the path's UTF-8 form to Windows-1251 text for messages.
 */
#include "FilePath.h"

#include "Cp1251.h"

std::string pathText(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return cp1251::fromUtf8(std::string(utf8.begin(), utf8.end()));
}
