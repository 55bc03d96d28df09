#pragma once
// Scroll bars for the boxes on the skin's black windows, instead of the light
// ones of the platform's look. The same sheet for every box, so they match.
class QAbstractScrollArea;

void darkenScrollBars(QAbstractScrollArea* box);
