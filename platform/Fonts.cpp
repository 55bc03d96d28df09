/*
 * Maps the layouts' Windows faces to DejaVu faces through Qt font substitution.
 */
#include "Fonts.h"

#include <QFont>

namespace fonts {

void installSubstitutes() {
    QFont::insertSubstitution("MS Sans Serif", "DejaVu Sans");
    QFont::insertSubstitution("Fixedsys", "DejaVu Sans Mono");
}

}  // namespace fonts
