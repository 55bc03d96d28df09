#pragma once
// A colour swatch: a label whose background colour is the setting it shows.
#include "Colors.h"

class QLabel;

TColor swatchColor(const QLabel* swatch);
void setSwatchColor(QLabel* swatch, TColor color);
