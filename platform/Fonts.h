#pragma once
// The window layouts name Windows faces; these map them to faces a Linux
// system has (fonts-dejavu-core), so the pixel sizes of the layouts hold.

namespace fonts {

void installSubstitutes();

}  // namespace fonts
