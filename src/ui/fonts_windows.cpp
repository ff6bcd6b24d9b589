#include "ui/fonts.h"

// Windows' default hinting rounds every glyph's width up to whole pixels, which made captions a few pixels
// wider than their buttons; vertical hinting keeps the widths (Qt draws such a font with DirectWrite's
// design metrics) and the text as sharp across the line.
QFont::HintingPreference interfaceHinting() {
    return QFont::PreferVerticalHinting;
}
