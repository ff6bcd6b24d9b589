#include "core/samefile.h"

#include <QDir>
#include <windows.h>

namespace samefile {

namespace {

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
    if (path.isEmpty()) {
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
    if (path.isEmpty()) {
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
