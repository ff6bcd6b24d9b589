#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

// The fonts that come with the program in its own fonts folder (the Windows installer puts Roboto and DejaVu
// Sans there; elsewhere the system's packages install them and the folder is absent). Loaded once the
// application exists, before anything is drawn.
inline void loadBundledFonts() {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        QFontDatabase::addApplicationFont(folder.filePath(name));
    }
}
