#include "workbook/filesave.h"

#include "core/runtimeerror.h"
#include "workbook/spreadsheetdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace workbook::detail {

namespace {

RuntimeError saveError(const QString& path, const QString& why) {
    return saveFileError(path, why);
}

QString errorText(int error) {
    return qt_error_string(error);
}

// What a file that is not a regular one is, for messages; "" for a regular file or a folder.
QString kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return QCoreApplication::translate("workbook", "a named pipe");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("a socket");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QStringLiteral("a device");
    }
    return S_ISREG(mode) || S_ISDIR(mode) ? QString() : QCoreApplication::translate("workbook", "not a regular file");
}

bool olderThan(const struct stat& info, std::int64_t moment) {
    return std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec < moment;
}

template <typename Call> int retryOnInterrupt(Call&& call) {
    int rc = 0;
    do {
        rc = call();
    } while (rc < 0 && errno == EINTR);
    return rc;
}

// A leftover is removed only while this holds its lock: a save that still runs holds it, and the lock of a
// save that was killed went with its process.
bool removeIfAbandoned(const QString& entry, bool folder, std::int64_t before) {
    const QByteArray name = QFile::encodeName(entry);
    struct stat info {};
    if (lstat(name.constData(), &info) != 0 || info.st_uid != geteuid() || !olderThan(info, before) ||
        (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))) {
        return false;
    }
    const int fd =
        open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | (folder ? O_DIRECTORY : 0));
    if (fd < 0) {
        return false;
    }
    struct stat opened {};
    bool removed = false;
    if (fstat(fd, &opened) == 0 && opened.st_ino == info.st_ino && opened.st_dev == info.st_dev &&
        flock(fd, LOCK_EX | LOCK_NB) == 0) {
        removed = folder ? QDir(entry).removeRecursively() : unlink(name.constData()) == 0;
    }
    close(fd);
    return removed;
}

} // namespace

int openRegularFile(const QString& path) {
    const auto refused = [&](const QString& why) { return openFileError(path, why); };
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (stat(name.constData(), &info) != 0) {
        throw refused(errorText(errno));
    }
    if (const QString kind = kindOf(info.st_mode); !kind.isEmpty()) {
        throw refused(QCoreApplication::translate("workbook", "it is %1, not a file.").arg(kind));
    }
    // Non-blocking, so that a pipe put in its place since cannot hold the open; checked again once open.
    const int fd =
        retryOnInterrupt([&] { return open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); });
    if (fd < 0) {
        throw refused(errorText(errno));
    }
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        throw refused(QCoreApplication::translate("workbook", "it is %1, not a file.").arg(kindOf(info.st_mode)));
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) {
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

FileSave::FileSave(const QString& path) : path_(path), file_(path) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    started_ = std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
    if (path.isEmpty()) {
        throw saveError(path, QCoreApplication::translate("workbook", "no file was named."));
    }
    // A link is followed to the file it names, which is replaced, so the link stays a link.
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty()) {
            file_ = target;
        }
    }
    struct stat existing {};
    if (stat(QFile::encodeName(file_).constData(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            throw saveError(path, QCoreApplication::translate("workbook", "it is a folder, not a file."));
        }
        if (const QString kind = kindOf(existing.st_mode); !kind.isEmpty()) {
            throw saveError(path, QCoreApplication::translate("workbook", "it is %1, not a file.").arg(kind));
        }
    }
    folder_ = QFileInfo(file_).absolutePath();
    removeLeftovers();
}

void FileSave::removeLeftovers() const {
    static const QRegularExpression newFile(newFilePattern());
    static const QRegularExpression buildFolder(buildFolderPattern());
    DIR* dir = opendir(QFile::encodeName(folder_).constData());
    if (!dir) {
        return; // the save itself then says what is wrong with the folder
    }
    while (const dirent* entry = readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        const bool isNewFile = newFile.match(name).hasMatch();
        if (isNewFile || buildFolder.match(name).hasMatch()) {
            removeIfAbandoned(folder_ + QLatin1Char('/') + name, !isNewFile, started_);
        }
    }
    closedir(dir);
}

QString FileSave::buildFolder() {
    if (!buildFolder_.isEmpty()) {
        return buildFolder_;
    }
    const QString base = folder_ + QLatin1Char('/') + QFileInfo(file_).fileName() + saveFileBuildInfix();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = base + saveFileRandomSuffix();
        const QByteArray name = QFile::encodeName(candidate);
        if (mkdir(name.constData(), 0700) != 0) {
            if (errno == EEXIST) {
                continue;
            }
            throw saveError(
                path_, QCoreApplication::translate("workbook", "no folder for its parts could be made beside it (%1).")
                           .arg(errorText(errno)));
        }
        buildFolder_ = candidate;
        const int lock = open(name.constData(), O_RDONLY | O_CLOEXEC | O_DIRECTORY | O_NOFOLLOW);
        if (lock >= 0) {
            flock(lock, LOCK_EX | LOCK_NB);
        }
        buildLock_ = lock;
        return buildFolder_;
    }
    throw saveError(path_, QCoreApplication::translate("workbook", "no folder for its parts could be made beside it."));
}

void FileSave::removeBuildFolder() {
    if (!buildFolder_.isEmpty()) {
        QDir(buildFolder_).removeRecursively();
        buildFolder_.clear();
    }
    if (buildLock_ >= 0) {
        close(static_cast<int>(buildLock_));
        buildLock_ = -1;
    }
}

void FileSave::commit(const QByteArray& bytes) {
    // The build folder has served its writer; its room is given back before the new file needs it.
    removeBuildFolder();
    const SaveFaults& faults = saveFaults();
    const auto injected = [&](FileCall call) { return faults.callError ? faults.callError(path_, call) : 0; };

    struct stat old {};
    const bool replacing = stat(QFile::encodeName(file_).constData(), &old) == 0;
    const QString base = folder_ + QLatin1Char('/') + QFileInfo(file_).fileName() + saveFileNewInfix();
    QString newFile;
    QByteArray newName;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        newFile = base + saveFileRandomSuffix();
        newName = QFile::encodeName(newFile);
        fd = retryOnInterrupt(
            [&] { return open(newName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666); });
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        throw saveError(
            path_,
            QCoreApplication::translate("workbook", "no new file could be made beside it (%1).").arg(errorText(errno)));
    }
    // A second handle holds the lock from now until the rename, so that the leftover cleanup of a save that
    // runs meanwhile leaves this file alone.
    const int lock = open(newName.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock >= 0) {
        flock(lock, LOCK_EX | LOCK_NB);
    }
    const auto fail = [&](const QString& why) {
        if (fd >= 0) {
            close(fd);
        }
        unlink(newName.constData());
        if (lock >= 0) {
            close(lock);
        }
        return saveError(path_, why);
    };
    if (replacing) {
        fchmod(fd, old.st_mode & 07777); // the new file keeps the old one's permissions
    }

    const std::int64_t limit = faults.writeLimit ? faults.writeLimit(path_, bytes.size()) : -1;
    constexpr qsizetype kChunk = 1 << 20;
    for (qsizetype done = 0; done < bytes.size();) {
        qsizetype length = std::min(kChunk, bytes.size() - done);
        int error = injected(FileCall::Write);
        if (limit >= 0) {
            length = std::min<qsizetype>(length, static_cast<qsizetype>(std::max<std::int64_t>(0, limit - done)));
            if (length == 0 && error == 0) {
                error = ENOSPC;
            }
        }
        ssize_t written = -1;
        if (error == 0) {
            written = write(fd, bytes.constData() + done, static_cast<size_t>(length));
            if (written < 0 && errno == EINTR) {
                continue;
            }
            error = written < 0 ? errno : (written == 0 ? ENOSPC : 0);
        }
        if (error != 0) {
            throw fail(errorText(error));
        }
        done += written;
    }
    int syncError = injected(FileCall::Sync);
    if (syncError == 0 && fsync(fd) != 0) {
        syncError = errno;
    }
    if (syncError != 0) {
        throw fail(errorText(syncError));
    }
    {
        // A close that fails has released the descriptor all the same (POSIX leaves it unspecified; Linux
        // always does), so it is not closed again.
        const int injectedClose = injected(FileCall::Close);
        const int closed = close(fd);
        fd = -1;
        if (const int error = injectedClose ? injectedClose : (closed == 0 ? 0 : errno); error != 0) {
            throw fail(errorText(error));
        }
    }
    if (faults.beforeReplace && !faults.beforeReplace(path_)) {
        throw fail(QCoreApplication::translate("workbook", "the new file could not take the place of the old one."));
    }
    if (rename(newName.constData(), QFile::encodeName(file_).constData()) != 0) {
        throw fail(QCoreApplication::translate("workbook", "the new file could not take the place of the old one (%1).")
                       .arg(errorText(errno)));
    }
    if (lock >= 0) {
        close(lock);
    }
    // The rename itself reaches the disk with the folder; the new file is whole whichever name it has then.
    const int dir = open(QFile::encodeName(folder_).constData(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

} // namespace workbook::detail
