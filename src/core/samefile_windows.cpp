#include "core/samefile.h"

#include <QDir>
#include <QRegularExpression>
#include <windows.h>

namespace samefile {

namespace {

// A device or a pipe is no file to compare, and opening one would reach it (a pipe's server sees a client).
bool namesDevice(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    if (native.startsWith(QStringLiteral("\\\\.\\")) || native.startsWith(QStringLiteral("\\\\?\\GLOBALROOT"))) {
        return true;
    }
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|COM[0-9]|LPT[0-9])$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return reserved.match(native.section(QLatin1Char('\\'), -1).section(QLatin1Char('.'), 0, 0).trimmed()).hasMatch();
}

// Opened for no access and shared with everyone, so that a file another program holds still answers; a
// folder needs backup semantics to be opened at all.
HANDLE openForIdentity(const QString& path) {
    return CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), 0,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

// The C runtime's stat gives every file inode 0 on Windows: the volume and the file index tell files apart.
std::optional<FileIdentity> fileIdentity(const QString& path) {
    if (path.isEmpty() || namesDevice(path)) {
        return std::nullopt;
    }
    const HANDLE file = openForIdentity(path);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    return FileIdentity{info.dwVolumeSerialNumber,
                        (std::uint64_t(info.nFileIndexHigh) << 32) | std::uint64_t(info.nFileIndexLow)};
}

bool isSymlinkLoop(const QString& path) {
    if (path.isEmpty() || namesDevice(path)) {
        return false;
    }
    const HANDLE file = openForIdentity(path);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_CANT_RESOLVE_FILENAME;
}

} // namespace samefile
