#include "core/samefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace samefile {

namespace {

// The kernel gives up on a path after this many links; so does the walk below.
constexpr int kMaxLinks = 40;

// The file a path that is not there (yet) would be: its links followed as far as they lead, then its folder
// resolved, and its name.
QString resolvedPath(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < kMaxLinks; ++links) {
        const QFileInfo info(current);
        if (info.exists()) {
            return info.canonicalFilePath();
        }
        if (!info.isSymLink()) {
            break;
        }
        current = info.symLinkTarget();
    }
    const QFileInfo info(current);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? QDir::cleanPath(info.absolutePath()) : folder) + QLatin1Char('/') + info.fileName();
}

} // namespace

bool sameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) {
        return false;
    }
    const std::optional<FileIdentity> first = fileIdentity(a);
    const std::optional<FileIdentity> second = fileIdentity(b);
    const bool firstThere = first.has_value();
    const bool secondThere = second.has_value();
    if (firstThere && secondThere) {
        return *first == *second;
    }
    if (firstThere != secondThere) {
        return false;
    }
    return resolvedPath(a) == resolvedPath(b);
}

} // namespace samefile
