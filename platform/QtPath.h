#pragma once
// Paths between Qt's dialogs and the file functions, every character kept.
#include <QString>
#include <filesystem>

std::filesystem::path pathFromQString(const QString& path);
QString pathToQString(const std::filesystem::path& path);
