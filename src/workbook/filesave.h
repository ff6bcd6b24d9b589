#pragma once

#include <QByteArray>
#include <QString>
#include <ctime>

namespace workbook::detail {

// One save of a workbook file, in the folder of the file it replaces:
//   - the file is the regular file that path names (a symbolic link is followed, so the link stays); a
//     folder, a named pipe, a socket or a device is refused without being opened;
//   - what earlier saves left there when they were cut off (killed, or the machine stopped) is removed
//     first: new files NAME.bwsave-XXXXXX and build folders NAME.bwbuild-XXXXXX, only those this user owns,
//     older than this save and held by no save that still runs;
//   - the writer's scratch files go to a build folder of this save (mode 0700) beside the file, never to
//     the shared temporary folder;
//   - commit writes the new file beside the old one, checks every write, the flush to disk and the close,
//     and only then renames it over the old one, so that a failure at any point (a full disk too) leaves
//     the old file byte for byte as it was.
// Every failure is a RuntimeError that names path.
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

    QString path_;   // as the caller named it, for messages
    QString file_;   // the file replaced
    QString folder_; // its folder
    timespec started_{};
    QString buildFolder_;
    int buildLock_ = -1;
};

// Opens the regular file at path for reading (a symbolic link to one is fine) and gives its descriptor. A
// named pipe, a socket or a device is refused before it is opened, so that opening cannot block or touch a
// device; an error naming path.
int openRegularFile(const QString& path);

} // namespace workbook::detail
