#include "QtText.h"

#include "Cp1251.h"

QString toQString(std::string_view cp1251Bytes) {
    const std::u16string units = cp1251::decode(cp1251Bytes);
    return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
}

std::string fromQString(const QString& text) {
    return cp1251::encode(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
}
