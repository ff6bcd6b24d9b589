#pragma once

#include "core/result.h"
#include "project/project.h"

#include <QString>
#include <functional>

// A project's two workbooks: the project workbook (.led, one row per cell) and the script workbook beside it
// (.crp, one row per entry). This is the one place that knows their rows and columns (projectlayout.h).
// Nothing here shows a message: each call returns its result, with the one message a failure gives.
class ProjectFile {
public:
    // Told how far a long step has come: done of total, from 0 to total, a few hundred times at most.
    using Progress = std::function<void(int done, int total)>;
    // Runs work to its end elsewhere (off the calling thread), calling tick on the calling thread every 50 ms or
    // so until it is done.
    using RunAside = std::function<void(const std::function<void()>& work, const std::function<void()>& tick)>;
    // How a caller follows a long step: what it is told, and where the long parts (the read or the save of a
    // whole workbook) run. Without runAside they run on the calling thread; progress is told on that thread
    // always.
    struct Watch {
        Watch() = default;
        Watch(Progress told, RunAside runAside = {}) : told(std::move(told)), runAside(std::move(runAside)) {}
        Progress told;
        RunAside runAside;
    };

    // The script workbook's path: the project path with its last three characters replaced by "crp".
    static QString scriptPathFor(const QString& projectPath);

    // Reads and checks both workbooks in full. A script workbook that does not exist reads as one without
    // entries; a script path equal to the project path is refused, as Save would write over the cells.
    static Result<ProjectContents> read(const QString& projectPath, const Watch& watch = {});

    // Makes both files of a new project empty, after making sure that each can be made there; a pair that
    // cannot be made gives one message and leaves nothing behind. The emptied project workbook is checked to
    // open.
    static Result<> createEmptyPair(const QString& projectPath, const QString& scriptPath);
    // The new project's first save: N, the display string and every cell's row.
    static Result<> writeNewProject(const Project& project);

    // Saves the cells into the project workbook and the entries into the script workbook; either is made new
    // when it is missing. Only cells that do not already hold the project's value are written, and a workbook in which
    // none was is not saved: its file stays byte for byte. A workbook in which a step failed is closed unsaved,
    // so the file keeps its last whole state; after a failed project workbook the script workbook is left
    // alone too. Each file written is remembered as the project's (Project::setFileIdentities).
    static Result<> save(Project& project, const Watch& watch = {});

    // The project's files that someone else changed since the project read or wrote them, project file first:
    // a save would write over what they hold now.
    static QStringList changedOnDisk(const Project& project);
    // Takes both files as they are now as the project's own (after they were made or written as a new pair).
    static void rememberFiles(Project& project);

    // Writes the project as a new pair: the project workbook at projectPath and the script workbook beside it.
    // Each starts from the project's own workbook when that still opens (so what it holds beyond the cells
    // stays) and is saved atomically; the project's own files are only read. The project's paths stay.
    static Result<> saveCopy(const Project& project, const QString& projectPath);

    // Removes entry index and writes the script workbook as the entries left. A workbook that cannot be opened
    // keeps the entry; one that cannot be written after the removal keeps its file as it was.
    // After a successful write the project's entries count as saved and the script file as the project's.
    static Result<> deleteEntry(Project& project, int index, const Watch& watch = {});
    // Writes the script workbook as the entries stand, as Delete writes it (an undone or redone Delete). A
    // workbook that cannot be opened or written keeps its file as it was, and the entries stay unsaved.
    static Result<> writeScript(Project& project, const Watch& watch = {});
};
