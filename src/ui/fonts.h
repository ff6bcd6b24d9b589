#pragma once

#include <QFont>
#include <QStringList>

// The tool's interface font, the same on every machine: the windows were laid out for a Helvetica-like
// face, and Roboto (installed with the tool) keeps their captions inside their boxes. DejaVu Sans stands in
// where Roboto is missing.
inline QFont interfaceFont(double points = 9) {
    QFont font;
    font.setFamilies({QStringLiteral("Roboto"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    return font;
}
