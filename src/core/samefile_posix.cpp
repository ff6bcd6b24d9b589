#include "core/samefile.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace samefile {

std::optional<FileIdentity> fileIdentity(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

bool isSymlinkLoop(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ELOOP;
}

} // namespace samefile
