#pragma once

#include <QFont>
#include <QStringList>

// How the system is asked to fit the interface font's glyphs to the pixel grid (fonts_posix.cpp,
// fonts_windows.cpp): the captions were measured with the glyphs' own fractional widths.
QFont::HintingPreference interfaceHinting();

// The tool's interface font, the same on every machine: the windows were laid out for a Helvetica-like
// face, and Roboto (installed with the tool) keeps their captions inside their boxes. DejaVu Sans stands in
// where Roboto is missing.
inline QFont interfaceFont(double points = 9) {
    QFont font;
    font.setFamilies({QStringLiteral("Roboto"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setHintingPreference(interfaceHinting());
    return font;
}
