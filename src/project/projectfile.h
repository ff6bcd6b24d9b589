#pragma once

#include "project/project.h"

#include <QString>
#include <functional>
#include <optional>

// The outcome of a project file step: ok, or one message for the user that names the file and the reason.
struct FileResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
};

struct ReadResult {
    std::optional<ProjectContents> contents;
    // Why the files are not a project, naming the file; empty when contents is set.
    QString error;
};

// A project's two workbooks: the project workbook (.led, one row per cell) and the script workbook beside it
// (.crp, one row per entry). This is the one place that knows their rows and columns (projectlayout.h).
// Nothing here shows a message: each call returns the one message a failure gives.
class ProjectFile {
public:
    // Told how far a long step has come: done of total, from 0 to total, a few hundred times at most.
    using Progress = std::function<void(int done, int total)>;

    // The script workbook's path: the project path with its last three characters replaced by "crp".
    static QString scriptPathFor(const QString& projectPath);

    // Reads and checks both workbooks in full. A script workbook that does not exist reads as one without
    // entries; a script path equal to the project path is refused, as Save would write over the cells.
    static ReadResult read(const QString& projectPath, const Progress& progress = {});

    // Makes both files of a new project empty, after making sure that each can be made there; a pair that
    // cannot be made gives one message and leaves nothing behind. The emptied project workbook is checked to
    // open.
    static FileResult createEmptyPair(const QString& projectPath, const QString& scriptPath);
    // The new project's first save: N, the display string and every cell's row.
    static FileResult writeNewProject(const Project& project);

    // Saves the cells into the project workbook and the entries into the script workbook; either is made new
    // when it is missing. Only cells that do not already hold the project's value are written, and a workbook in which
    // none was is not saved: its file stays byte for byte. A workbook in which a step failed is closed unsaved,
    // so the file keeps its last whole state; after a failed project workbook the script workbook is left
    // alone too. Each file written is remembered as the project's (Project::setFileIdentities).
    static FileResult save(Project& project, const Progress& progress = {});

    // The project's files that someone else changed since the project read or wrote them, project file first:
    // a save would write over what they hold now.
    static QStringList changedOnDisk(const Project& project);
    // Takes both files as they are now as the project's own (after they were made or written as a new pair).
    static void rememberFiles(Project& project);

    // Writes the project as a new pair: the project workbook at projectPath and the script workbook beside it.
    // Each starts from the project's own workbook when that still opens (so what it holds beyond the cells
    // stays) and is saved atomically; the project's own files are only read. The project's paths stay.
    static FileResult saveCopy(const Project& project, const QString& projectPath);

    // Removes entry index and writes the script workbook as the entries left. A workbook that cannot be opened
    // keeps the entry; one that cannot be written after the removal keeps its file as it was.
    // After a successful write the project's entries count as saved and the script file as the project's.
    static FileResult deleteEntry(Project& project, int index, const Progress& progress = {});
    // Writes the script workbook as the entries stand, as Delete writes it (an undone or redone Delete). A
    // workbook that cannot be opened or written keeps its file as it was, and the entries stay unsaved.
    static FileResult writeScript(Project& project, const Progress& progress = {});
};
