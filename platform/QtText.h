#pragma once
// The one crossing between the program's Windows-1251 bytes and Qt's text.
#include <QString>
#include <string>
#include <string_view>

QString toQString(std::string_view cp1251Bytes);
std::string fromQString(const QString& text);
// True when every character has a Windows-1251 byte.
bool fitsCp1251(const QString& text);
