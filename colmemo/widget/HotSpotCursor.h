#pragma once
// Installs the pointing hand (resource 1077, hot spot 13, 9) as screen cursor
// number 1. Start-up calls it before any window exists; every memo makes sure
// of it too. Needs a QGuiApplication; runs once.
void installHotSpotCursor();
