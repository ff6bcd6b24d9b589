#include "workbook/filesave.h"

#include "workbook/spreadsheetdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace workbook::detail {

namespace {

std::wstring wide(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// The system's own words for a Windows error code.
QString systemText(DWORD error) {
    return qt_error_string(static_cast<int>(error));
}

// The error numbers that test faults inject are the C library's.
QString injectedText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString heldOpenText() {
    return QCoreApplication::translate("workbook",
                                       "it is open in another program (a spreadsheet program, perhaps), which does "
                                       "not let it be replaced. Close it there and save again.");
}

bool isSharingError(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// The names Windows gives its devices whatever the folder and extension (NUL, CON, COM1, LPT2.txt...), and
// the namespaces of devices and pipes.
bool namesDevice(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    if (native.startsWith(QStringLiteral("\\\\.\\")) || native.startsWith(QStringLiteral("\\\\?\\GLOBALROOT"))) {
        return true;
    }
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|COM[0-9]|LPT[0-9])$"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString base = native.section(QLatin1Char('\\'), -1);
    base = base.section(QLatin1Char('.'), 0, 0).trimmed();
    return reserved.match(base).hasMatch();
}

// What the file at path is when it is not a regular one (for messages); "" for a regular file, a folder or
// a file that is not there.
QString kindOf(const QString& path, DWORD attributes) {
    if (namesDevice(path)) {
        return QCoreApplication::translate("workbook", "a device");
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DEVICE)) {
        return QCoreApplication::translate("workbook", "a device");
    }
    return QString();
}

std::int64_t nanosecondsSince1970(const FILETIME& time) {
    // FILETIME counts 100 ns from 1601; 11644473600 s lie between 1601 and 1970.
    const std::int64_t ticks = (std::int64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return (ticks - 116444736000000000LL) * 100;
}

// Opened with delete access while sharing everything, a file or folder that a running save holds (without
// sharing delete) gives a sharing error: that one is left alone.
bool heldByAnotherSave(const std::wstring& name, bool folder) {
    const HANDLE probe =
        CreateFileW(name.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | (folder ? FILE_FLAG_BACKUP_SEMANTICS : 0), nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        return true; // held, or not ours to remove
    }
    CloseHandle(probe);
    return false;
}

// True when another program holds path open so that it cannot be replaced.
bool heldOpen(const QString& path) {
    const HANDLE probe = CreateFileW(wide(path).c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        return isSharingError(GetLastError());
    }
    CloseHandle(probe);
    return false;
}

} // namespace

int openRegularFile(const QString& path) {
    const auto refused = [&](const QString& why) { return openFileError(path, why); };
    const std::wstring name = wide(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (const QString kind = kindOf(path, attributes); !kind.isEmpty()) {
        throw refused(QCoreApplication::translate("workbook", "it is %1, not a file.").arg(kind));
    }
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        throw refused(systemText(GetLastError()));
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        throw refused(QCoreApplication::translate("workbook", "it is a folder, not a file."));
    }
    // Shared for reading and writing, so that a workbook open in a spreadsheet program still reads.
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        throw refused(isSharingError(error)
                          ? QCoreApplication::translate("workbook", "it is open in another program, which does not let "
                                                                    "it be read. Close it there and open it again.")
                          : systemText(error));
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(file);
        throw refused(QCoreApplication::translate("workbook", "it is not a file."));
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        throw refused(injectedText(errno));
    }
    return fd;
}

FileSave::FileSave(const QString& path) : path_(path), file_(path) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    started_ = nanosecondsSince1970(now);
    if (path.isEmpty()) {
        throw saveFileError(path, QCoreApplication::translate("workbook", "no file was named."));
    }
    // A symbolic link is followed to the file it names, which is replaced, so the link stays a link.
    const QFileInfo info(path);
    if (info.isSymbolicLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty()) {
            file_ = target;
        }
    }
    const DWORD attributes = GetFileAttributesW(wide(file_).c_str());
    if (const QString kind = kindOf(file_, attributes); !kind.isEmpty()) {
        throw saveFileError(path, QCoreApplication::translate("workbook", "it is %1, not a file.").arg(kind));
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        throw saveFileError(path, QCoreApplication::translate("workbook", "it is a folder, not a file."));
    }
    folder_ = QFileInfo(file_).absolutePath();
    removeLeftovers();
}

void FileSave::removeLeftovers() const {
    static const QRegularExpression newFile(newFilePattern());
    static const QRegularExpression buildFolder(buildFolderPattern());
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(wide(folder_ + QStringLiteral("/*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return; // the save itself then says what is wrong with the folder
    }
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        const bool isNewFile = newFile.match(name).hasMatch();
        if (!isNewFile && !buildFolder.match(name).hasMatch()) {
            continue;
        }
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (isFolder == isNewFile || (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
            nanosecondsSince1970(found.ftLastWriteTime) >= started_) {
            continue;
        }
        const QString entry = folder_ + QLatin1Char('/') + name;
        if (heldByAnotherSave(wide(entry), isFolder)) {
            continue;
        }
        if (isFolder) {
            QDir(entry).removeRecursively();
        } else {
            DeleteFileW(wide(entry).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

QString FileSave::buildFolder() {
    if (!buildFolder_.isEmpty()) {
        return buildFolder_;
    }
    const QString base = folder_ + QLatin1Char('/') + QFileInfo(file_).fileName() + saveFileBuildInfix();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = base + saveFileRandomSuffix();
        const std::wstring name = wide(candidate);
        // The folder inherits the access of the folder it is in, as the saved file does.
        if (!CreateDirectoryW(name.c_str(), nullptr)) {
            const DWORD error = GetLastError();
            if (error == ERROR_ALREADY_EXISTS) {
                continue;
            }
            throw saveFileError(
                path_, QCoreApplication::translate("workbook", "no folder for its parts could be made beside it (%1).")
                           .arg(systemText(error)));
        }
        buildFolder_ = candidate;
        // Held without sharing delete for as long as this save runs, so that another save's cleanup leaves it.
        const HANDLE lock = CreateFileW(name.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (lock != INVALID_HANDLE_VALUE) {
            buildLock_ = reinterpret_cast<std::intptr_t>(lock);
        }
        return buildFolder_;
    }
    throw saveFileError(path_,
                        QCoreApplication::translate("workbook", "no folder for its parts could be made beside it."));
}

void FileSave::removeBuildFolder() {
    if (buildLock_ != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(buildLock_));
        buildLock_ = -1;
    }
    if (!buildFolder_.isEmpty()) {
        QDir(buildFolder_).removeRecursively();
        buildFolder_.clear();
    }
}

void FileSave::commit(const QByteArray& bytes) {
    // The build folder has served its writer; its room is given back before the new file needs it.
    removeBuildFolder();
    const SaveFaults& faults = saveFaults();
    const auto injected = [&](FileCall call) { return faults.callError ? faults.callError(path_, call) : 0; };

    const std::wstring target = wide(file_);
    const bool replacing = GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
    // Nothing is written for a file that could not take the new one's place.
    if (replacing && heldOpen(file_)) {
        throw saveFileError(path_, heldOpenText());
    }
    const QString base = folder_ + QLatin1Char('/') + QFileInfo(file_).fileName() + saveFileNewInfix();
    std::wstring newName;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD createError = ERROR_SUCCESS;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        newName = wide(base + saveFileRandomSuffix());
        // Shared with no one until it is closed: the leftover cleanup of a save that runs meanwhile cannot
        // take it.
        file = CreateFileW(newName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        createError = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        if (file == INVALID_HANDLE_VALUE && createError != ERROR_FILE_EXISTS && createError != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    if (file == INVALID_HANDLE_VALUE) {
        throw saveFileError(path_, QCoreApplication::translate("workbook", "no new file could be made beside it (%1).")
                                       .arg(systemText(createError)));
    }
    const auto fail = [&](const QString& why) {
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
        DeleteFileW(newName.c_str());
        return saveFileError(path_, why);
    };

    const std::int64_t limit = faults.writeLimit ? faults.writeLimit(path_, bytes.size()) : -1;
    constexpr qsizetype kChunk = 1 << 20;
    for (qsizetype done = 0; done < bytes.size();) {
        qsizetype length = std::min(kChunk, bytes.size() - done);
        if (const int error = injected(FileCall::Write); error != 0) {
            throw fail(injectedText(error));
        }
        if (limit >= 0) {
            length = std::min<qsizetype>(length, static_cast<qsizetype>(std::max<std::int64_t>(0, limit - done)));
            if (length == 0) {
                throw fail(systemText(ERROR_DISK_FULL));
            }
        }
        DWORD written = 0;
        if (!WriteFile(file, bytes.constData() + done, static_cast<DWORD>(length), &written, nullptr)) {
            throw fail(systemText(GetLastError()));
        }
        if (written == 0) {
            throw fail(systemText(ERROR_DISK_FULL));
        }
        done += written;
    }
    if (const int error = injected(FileCall::Sync); error != 0) {
        throw fail(injectedText(error));
    }
    if (!FlushFileBuffers(file)) {
        throw fail(systemText(GetLastError()));
    }
    {
        const int injectedClose = injected(FileCall::Close);
        const BOOL closed = CloseHandle(file);
        const DWORD closeError = closed ? ERROR_SUCCESS : GetLastError();
        file = INVALID_HANDLE_VALUE;
        if (injectedClose != 0) {
            throw fail(injectedText(injectedClose));
        }
        if (!closed) {
            throw fail(systemText(closeError));
        }
    }
    if (faults.beforeReplace && !faults.beforeReplace(path_)) {
        throw fail(QCoreApplication::translate("workbook", "the new file could not take the place of the old one."));
    }
    // One call that replaces the old file or leaves it, and returns once the change is on the disk.
    if (!MoveFileExW(newName.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        if (isSharingError(error) || (error == ERROR_ACCESS_DENIED && heldOpen(file_))) {
            throw fail(heldOpenText());
        }
        throw fail(QCoreApplication::translate("workbook", "the new file could not take the place of the old one (%1).")
                       .arg(systemText(error)));
    }
}

} // namespace workbook::detail
