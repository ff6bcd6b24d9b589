#pragma once

#include "core/result.h"
#include "project/project.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

class QLockFile;

// Recovery copies of projects with unsaved changes, so that a crash or a kill loses nothing. Each copy is a
// folder of its own under the root (the user's data folder), held through a lock file beside it by the
// instance that writes it:
//   root/ID.lock          the writer's lock (a copy whose lock is held belongs to an instance that still runs)
//   root/ID/copy.json     the original project's paths, its files as the project last read or wrote them,
//                         and which generation is whole
//   root/ID/gN/project.led, project.crp   generation N of the copy, written atomically workbook by workbook
// A new generation is written next to the last one and copy.json names it only once both workbooks are on
// disk, so the copy read back is always one whole pair. The project's own files are only read.
class RecoveryStore {
public:
    // The copies in the user's data folder.
    static QString defaultRoot();

    explicit RecoveryStore(QString root);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    const QString& root() const { return root_; }
    // This instance's copy folder, "" before the first write.
    QString folder() const;

    // Writes the project as this instance's copy (its folder made and locked on first use).
    Result<> write(const Project& project);
    // Removes this instance's copy: the changes were saved or dropped.
    void discard();

    // A copy left by an instance that no longer runs, locked by this one until it is released, removed or
    // adopted.
    struct Found {
        QString folder;
        QString projectPath;
        QString scriptPath;
        QString written;    // when the copy was written, as the user's locale shows a date and time
        int generation = 0; // the whole generation copy.json names
        // With the project's files as they were when its changes began (unknown for a copy that did not say), or
        // why the copy cannot be read.
        Result<ProjectContents> contents{Failure{}};
        // False when its lock could not be taken because the folder cannot be written (its writer is gone): the
        // copy is read all the same, and removing it may fail.
        bool locked = true;
    };
    // Every such copy, oldest first, in a folder that cannot be written too. A copy already reported as
    // unreadable is passed over, and a folder whose writer died before its first copy was whole is removed.
    std::vector<Found> findLeftCopies();
    // The copy goes on as this instance's own (its project was restored with its changes unsaved).
    void adopt(const Found& found);
    // Deletes the copy, or says why it could not be deleted (it is then left as it is).
    Result<> remove(const Found& found);
    // Left for the next start.
    void release(const Found& found);
    // An unreadable copy stays on disk for the user, and is not reported again.
    void markReported(const Found& found);

private:
    QString lockPathOf(const QString& folder) const;
    void unlock(const QString& folder);

    QString root_;
    QString folder_;
    int generation_ = 0;
    std::map<QString, std::unique_ptr<QLockFile>> locks_;
};
