#pragma once
#include <QImage>

// The main window's skin: 610 x 500, magenta where the window is cut away.
QImage skinPicture();
