#pragma once
#include <QColor>

#include "Colors.h"

// System colours come from the application palette.
QColor toQColor(TColor color);
TColor fromQColor(const QColor& color);
