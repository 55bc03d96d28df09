#pragma once
// Writes that are either complete on the disk or reported as failed; the text
// writer and the file saver build on them.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

// Writes bytes to an open file, puts them on the disk and closes it; false
// when any step fails or there is no file.
bool writeBytes(std::FILE* file, std::string_view bytes);
// Writes bytes at offset in an existing file, then cuts or extends the file
// to size bytes.
bool writeAt(const std::filesystem::path& path, std::uint64_t offset, std::string_view bytes, std::uint64_t size);
