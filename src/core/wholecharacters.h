#pragma once

#include <QString>
#include <QStringList>

// The text split into the characters a reader sees (grapheme clusters), as it is stored: a letter with its
// marks, or an emoji made of several code points, is one character.
QStringList graphemeClusters(const QString& text);

// The text in NFC, then split as above, so a Vietnamese letter typed as a base letter and a combining mark
// is one character too.
QStringList wholeCharacters(const QString& text);
