/*
 * Converts paths through UTF-16 both ways, so no character goes through a local code page.
 */
#include "QtPath.h"

std::filesystem::path pathFromQString(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

QString pathToQString(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }
