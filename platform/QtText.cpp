/*
 * Converts between Windows-1251 bytes and QString through UTF-16, reading QChar and char16_t
 * buffers as the same 16-bit units.
 */
#include "QtText.h"

#include <algorithm>

#include "Cp1251.h"

QString toQString(std::string_view cp1251Bytes) {
    const std::u16string units = cp1251::decode(cp1251Bytes);
    return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
}

std::string fromQString(const QString& text) {
    return cp1251::encode(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
}

bool fitsCp1251(const QString& text) {
    // A '?' byte stands for any character without a code, so only a real '?' may map to it.
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c == u'?' || cp1251::fromUnicode(c.unicode()) != '?'; });
}
