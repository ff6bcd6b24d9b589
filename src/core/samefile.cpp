#include "core/samefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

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
    struct stat first {};
    struct stat second {};
    const bool firstThere = ::stat(QFile::encodeName(a).constData(), &first) == 0;
    const bool secondThere = ::stat(QFile::encodeName(b).constData(), &second) == 0;
    if (firstThere && secondThere) {
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    if (firstThere != secondThere) {
        return false;
    }
    return resolvedPath(a) == resolvedPath(b);
}

bool isSymlinkLoop(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ELOOP;
}

} // namespace samefile
