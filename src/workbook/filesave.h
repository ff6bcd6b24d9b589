#pragma once

#include "core/runtimeerror.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace workbook::detail {

// One save of a workbook file, in the folder of the file it replaces:
//   - the file is the regular file that path names (a symbolic link is followed, so the link stays); a
//     folder, a named pipe, a socket or a device is refused without being opened;
//   - a file that another program holds open so that it cannot be replaced (a spreadsheet program holds the
//     workbooks it has open so on Windows) is refused with a message that says so, before anything is written;
//   - what earlier saves left there when they were cut off (killed, or the machine stopped) is removed
//     first: new files NAME.bwsave-XXXXXX and build folders NAME.bwbuild-XXXXXX, only those this user owns,
//     older than this save and held by no save that still runs;
//   - the writer's scratch files go to a build folder of this save (mode 0700) beside the file, never to
//     the shared temporary folder;
//   - commit writes the new file beside the old one, checks every write, the flush to disk and the close,
//     and only then renames it over the old one, so that a failure at any point (a full disk too) leaves
//     the old file byte for byte as it was.
// Every failure is a RuntimeError (Component) that names path. The file calls are each system's own, in a
// file of its own: filesave_posix.cpp and filesave_windows.cpp.
class FileSave {
public:
    explicit FileSave(const QString& path);
    ~FileSave();
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;

    // Made on first use, removed with this save.
    QString buildFolder();
    void commit(const QByteArray& bytes);

    // The patterns of what a save leaves while it runs, for tests that plant leftovers.
    static QString newFilePattern();
    static QString buildFolderPattern();

private:
    void removeLeftovers() const;
    void removeBuildFolder();

    QString path_;             // as the caller named it, for messages
    QString file_;             // the file replaced
    QString folder_;           // its folder
    std::int64_t started_ = 0; // when this save began, in nanoseconds since 1970, the clock of file times
    QString buildFolder_;
    std::intptr_t buildLock_ = -1; // what keeps other saves' cleanup off the build folder
};

// The parts of a save that are the same on every system.
QString saveFileNewInfix();
QString saveFileBuildInfix();
QString saveFileRandomSuffix();
RuntimeError saveFileError(const QString& path, const QString& why);
RuntimeError openFileError(const QString& path, const QString& why);

// Opens the regular file at path for reading (a symbolic link to one is fine) and gives its descriptor. A
// named pipe, a socket or a device is refused before it is opened, so that opening cannot block or touch a
// device; an error naming path.
int openRegularFile(const QString& path);

} // namespace workbook::detail
