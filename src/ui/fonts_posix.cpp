#include "ui/fonts.h"

// Freetype as the desktop configures it, which keeps the glyphs' own widths.
QFont::HintingPreference interfaceHinting() {
    return QFont::PreferDefaultHinting;
}
