#pragma once
// The few file-system calls whose form differs between POSIX and Windows.
// Paths are Windows-1251 bytes like all system text.
#include <cstdio>
#include <string>

namespace files {

std::FILE* open(const std::string& path, const char* mode);    // as std::fopen
bool syncToDisk(std::FILE* file);                              // the system's buffers too, not only the stream's
bool replace(const std::string& from, const std::string& to);  // rename, over an existing file as well
bool remove(const std::string& path);
bool isRegularFile(const std::string& path);

}  // namespace files
