#include "core/wholecharacters.h"

#include <QTextBoundaryFinder>

QStringList graphemeClusters(const QString& text) {
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (end > start) {
            characters << text.mid(start, end - start);
        }
        start = end;
    }
    return characters;
}

QStringList wholeCharacters(const QString& text) {
    return graphemeClusters(text.normalized(QString::NormalizationForm_C));
}
