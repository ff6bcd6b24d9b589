#pragma once

#include "project/cell.h"
#include "project/pixelrange.h"
#include "project/projectfile.h"

#include <QObject>
#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <vector>

class CellSelection;
class Project;

// The undo history of the open project: each edit of the user is one step, undone and redone through here, and
// what is unsaved follows the history. A part of the project (its cells, its script entries) is unsaved when a
// step that changes that part lies between the state shown now and the state last written to its file: undoing
// back to the last Save clears the mark, redoing away sets it again. Delete Scrip writes the script file at once,
// so its steps move the script's saved state with them.
//
// Open, New and Close Project start a new history; Save and Save As keep it. Selecting, playback, Grid Display and
// the serial port are no steps.
class EditHistory : public QObject {
    Q_OBJECT
public:
    // Steps kept; the oldest goes when one more is made.
    static constexpr int kLimit = 1000;

    // An edit of one cell through the tool box or the Edit menu. Typing and spinning one field of one cell in a
    // row is one step (a new selection ends the row).
    enum class CellEdit { Caption, Height, Width, Colour, FontSize, Switch, PasteFormat };

    EditHistory(Project& project, CellSelection& selection, QObject* parent = nullptr);
    ~EditHistory() override;

    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }
    // The names of the steps an undo and a redo would take back or make again ("Colour", "Move"); empty for none.
    QString undoText() const { return stack_.undoText(); }
    QString redoText() const { return stack_.redoText(); }
    int count() const { return stack_.count(); }
    // True when the step the next undo or redo takes writes the script file (a Delete Scrip).
    bool undoWritesScript() const;
    bool redoWritesScript() const;
    void undo();
    void redo();

    // Runs change, an edit of cell index; what it changed in the cell becomes one step.
    void editCell(CellEdit edit, int index, const std::function<void()>& change);
    // Add Scrip (Project::addEntry) as a step; returns where the entry went.
    int addEntry();
    // Delete Scrip (ProjectFile::deleteEntry): an entry that went is a step, whether or not its file was written.
    FileResult deleteEntry(int index, const ProjectFile::Progress& progress = {});
    // The patch from the Lighting Output window; false when the project refused it.
    bool setPatch(const std::vector<PixelRange>& patch);

    // Save and Save As wrote both files: the state shown now is the saved one.
    void markSaved();
    // The files hold none of the states in the history (a project restored from a recovery copy).
    void forgetSavedState();
    // A new history, its start saved (Open, New, Close Project).
    void clear();

    // Writes the script file after an undone or redone Delete Scrip; true when it was written. By default
    // ProjectFile::writeScript; the main window adds its busy cursor and its message.
    std::function<bool()> writeScript;

signals:
    // What Undo and Redo can do, or their names, may have changed.
    void changed();
    // An undo or redo changed the cell: the windows select it, show its values and bring it into view.
    void cellShown(int index);

private:
    class Step;
    class CellStep;
    class EntryStep;
    class PatchStep;

    const Step* stepAt(int index) const;
    std::uint64_t stateAt(int position) const;
    std::uint64_t currentState() const { return stateAt(stack_.index()); }
    // Whether a step that changes the part lies between the saved state and the current one.
    bool partModified(std::uint64_t saved, bool script) const;
    void push(Step* step, bool scriptWritten = false);
    // What follows an undo or redo of the step: the script file written again, the mark, what is shown.
    void afterStep(const Step* step, bool undone);
    void updateModified();
    void recordMove(int index, const Cell& from, const Cell& to);

    Project& project_;
    CellSelection& selection_;
    QUndoStack stack_;
    // Every state the project takes through the history has its own number; the saved ones are remembered by
    // it, 0 for one that no state in the history has.
    std::uint64_t nextState_ = 1;
    std::uint64_t bottomState_ = 0;
    std::uint64_t cellsSaved_ = 0;
    std::uint64_t scriptSaved_ = 0;
    // Typing merges only within one run: a new selection, an undo or a save starts the next.
    int run_ = 0;
};
