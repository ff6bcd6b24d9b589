#include "project/recoverystore.h"

#include "core/language.h"
#include "core/savefilecommit.h"
#include "project/projectfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace {

const QString kInfoName = QStringLiteral("copy.json");
const QString kReportedName = QStringLiteral("reported");

QString generationFolder(const QString& folder, int generation) {
    return folder + QStringLiteral("/g%1").arg(generation);
}

QString copyProjectPath(const QString& folder, int generation) {
    return generationFolder(folder, generation) + QStringLiteral("/project.led");
}

std::unique_ptr<QLockFile> lockFor(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // A copy's writer can run for days: only a writer that no longer runs leaves a stale lock.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        return nullptr;
    }
    return lock;
}

// True when the lock file at path is no running instance's: there is none, or it names a process of this
// machine that has ended. A lock that cannot be read, or that another machine holds, may be live.
bool writerIsGone(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return true;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    if (!QLockFile(path).getLockInfo(&pid, &host, &application) || pid <= 0) {
        return false;
    }
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        return false;
    }
#ifdef Q_OS_UNIX
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
        return true;
    }
    // The number taken by another program since: its executable is not the writer's.
    const QString executable = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return !executable.isEmpty() && !application.isEmpty() && QFileInfo(executable).fileName() != application;
#else
    return false;
#endif
}

} // namespace

QString RecoveryStore::defaultRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(QString root) : root_(std::move(root)) {}

// The locks go with this object; the copies stay, so that a run ended without a decision loses nothing.
RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::folder() const {
    return folder_;
}

QString RecoveryStore::lockPathOf(const QString& folder) const {
    return folder + QStringLiteral(".lock");
}

void RecoveryStore::unlock(const QString& folder) {
    locks_.erase(folder);
}

Result<> RecoveryStore::write(const Project& project) {
    if (folder_.isEmpty()) {
        if (!QDir().mkpath(root_)) {
            return Failure{QCoreApplication::translate("RecoveryStore", "Khong tao duoc thu muc \"%1\".")
                               .arg(QDir::toNativeSeparators(root_))};
        }
        const QString folder =
            root_ +
            QStringLiteral("/%1-%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(QCoreApplication::applicationPid());
        // The lock comes before the folder: a folder seen without a held lock has no running writer.
        auto lock = lockFor(lockPathOf(folder));
        if (!lock) {
            return Failure{QCoreApplication::translate("RecoveryStore", "Khong khoa duoc \"%1\".")
                               .arg(QDir::toNativeSeparators(lockPathOf(folder)))};
        }
        if (!QDir().mkpath(folder)) {
            return Failure{QCoreApplication::translate("RecoveryStore", "Khong tao duoc thu muc \"%1\".")
                               .arg(QDir::toNativeSeparators(folder))};
        }
        folder_ = folder;
        generation_ = 0;
        locks_[folder] = std::move(lock);
    }
    if (locks_.count(folder_) == 0) {
        // An adopted copy read from a folder that could not be written: it is held before it is written to.
        auto lock = lockFor(lockPathOf(folder_));
        if (!lock) {
            return Failure{QCoreApplication::translate("RecoveryStore", "Khong khoa duoc \"%1\".")
                               .arg(QDir::toNativeSeparators(lockPathOf(folder_)))};
        }
        locks_[folder_] = std::move(lock);
    }
    const int next = generation_ + 1;
    QDir(generationFolder(folder_, next)).removeRecursively();
    if (!QDir().mkpath(generationFolder(folder_, next))) {
        return Failure{QCoreApplication::translate("RecoveryStore", "Khong tao duoc thu muc \"%1\".")
                           .arg(QDir::toNativeSeparators(generationFolder(folder_, next)))};
    }
    const Result<> copied = ProjectFile::saveCopy(project, copyProjectPath(folder_, next));
    if (!copied) {
        QDir(generationFolder(folder_, next)).removeRecursively();
        return copied;
    }
    QJsonObject info;
    info[QStringLiteral("projectPath")] = project.projectPath();
    info[QStringLiteral("scriptPath")] = project.scriptPath();
    info[QStringLiteral("generation")] = next;
    // The project's files as the changes in the copy found them: a restore tells whether they changed since.
    info[QStringLiteral("projectFile")] = project.projectFileIdentity().toJson();
    info[QStringLiteral("scriptFile")] = project.scriptFileIdentity().toJson();
    info[QStringLiteral("written")] = QDateTime::currentDateTime().toString(Qt::ISODate);
    QSaveFile file(folder_ + u'/' + kInfoName);
    const QByteArray bytes = QJsonDocument(info).toJson();
    // The index is what a restore trusts: it must never be replaced by a copy cut short, on a full disk too.
    QString why;
    bool written = false;
    if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString();
    } else if (file.write(bytes) != bytes.size()) {
        why = savefile::writeFailure(file);
        file.cancelWriting();
    } else {
        written = savefile::commit(file, why);
    }
    if (!written) {
        QDir(generationFolder(folder_, next)).removeRecursively();
        return Failure{QCoreApplication::translate("RecoveryStore", "Khong ghi duoc file \"%1\": %2")
                           .arg(QDir::toNativeSeparators(file.fileName()), why)};
    }
    if (generation_ > 0) {
        QDir(generationFolder(folder_, generation_)).removeRecursively();
    }
    generation_ = next;
    return {};
}

void RecoveryStore::discard() {
    if (folder_.isEmpty()) {
        return;
    }
    QDir(folder_).removeRecursively();
    unlock(folder_);
    folder_.clear();
    generation_ = 0;
}

std::vector<RecoveryStore::Found> RecoveryStore::findLeftCopies() {
    std::vector<Found> found;
    const QStringList names = QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const QString folder = root_ + u'/' + name;
        if (locks_.count(folder) != 0) {
            continue;
        }
        auto lock = lockFor(lockPathOf(folder));
        // Not taken: its writer still runs, or the folder cannot be written (a full or read-only disk), where
        // a copy whose writer is gone is offered all the same: restoring it only reads.
        if (!lock && !writerIsGone(lockPathOf(folder))) {
            continue;
        }
        if (QFileInfo::exists(folder + u'/' + kReportedName)) {
            continue;
        }
        QFile infoFile(folder + u'/' + kInfoName);
        if (!infoFile.exists()) {
            // The writer died before its first copy was whole: nothing to restore.
            QDir(folder).removeRecursively();
            continue;
        }
        Found f;
        f.folder = folder;
        QJsonParseError parseError{};
        const QJsonObject info = infoFile.open(QIODevice::ReadOnly)
                                     ? QJsonDocument::fromJson(infoFile.readAll(), &parseError).object()
                                     : QJsonObject();
        f.projectPath = info.value(QStringLiteral("projectPath")).toString();
        f.scriptPath = info.value(QStringLiteral("scriptPath")).toString();
        f.generation = info.value(QStringLiteral("generation")).toInt();
        f.written = language::locale().toString(
            QDateTime::fromString(info.value(QStringLiteral("written")).toString(), Qt::ISODate), QLocale::ShortFormat);
        if (f.projectPath.isEmpty() || f.scriptPath.isEmpty() || f.generation < 1) {
            f.contents = Failure{QCoreApplication::translate("RecoveryStore", "File \"%1\" hong hoac khong day du.")
                                     .arg(QDir::toNativeSeparators(infoFile.fileName()))};
        } else {
            f.contents = ProjectFile::read(copyProjectPath(folder, f.generation));
            if (f.contents) {
                f.contents->projectFile = FileIdentity::fromJson(info.value(QStringLiteral("projectFile")).toObject());
                f.contents->scriptFile = FileIdentity::fromJson(info.value(QStringLiteral("scriptFile")).toObject());
            }
        }
        f.locked = lock != nullptr;
        if (lock) {
            locks_[folder] = std::move(lock);
        }
        found.push_back(std::move(f));
    }
    return found;
}

void RecoveryStore::adopt(const Found& found) {
    discard();
    folder_ = found.folder;
    generation_ = found.generation;
}

Result<> RecoveryStore::remove(const Found& found) {
    std::error_code failure;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(found.folder).toStdString()), failure);
    unlock(found.folder);
    if (failure) {
        return Failure{QString::fromLocal8Bit(failure.message())};
    }
    if (!found.locked) {
        QFile::remove(lockPathOf(found.folder)); // the lock its writer left
    }
    return {};
}

void RecoveryStore::release(const Found& found) {
    unlock(found.folder);
}

void RecoveryStore::markReported(const Found& found) {
    QFile marker(found.folder + u'/' + kReportedName);
    if (marker.open(QIODevice::WriteOnly)) {
        marker.write(found.contents.error().toUtf8());
    }
    unlock(found.folder);
}
