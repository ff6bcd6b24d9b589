#include "history/edithistory.h"

#include "project/cellselection.h"
#include "project/project.h"

#include <algorithm>

namespace {

// The properties of a cell a step changes.
enum Field : unsigned {
    Caption = 1u << 0,
    Height = 1u << 1,
    Width = 1u << 2,
    Colour = 1u << 3,
    FontSize = 1u << 4,
    Top = 1u << 5,
    Left = 1u << 6,
};
constexpr unsigned kPlace = Top | Left | Width | Height;

unsigned differing(const Cell& a, const Cell& b) {
    unsigned fields = 0;
    fields |= a.caption != b.caption ? Caption : 0u;
    fields |= a.height != b.height ? Height : 0u;
    fields |= a.width != b.width ? Width : 0u;
    fields |= a.colour != b.colour ? Colour : 0u;
    fields |= a.fontSize != b.fontSize ? FontSize : 0u;
    fields |= a.top != b.top ? Top : 0u;
    fields |= a.left != b.left ? Left : 0u;
    return fields;
}

void copyFields(Cell& to, const Cell& from, unsigned fields) {
    if (fields & Caption) {
        to.caption = from.caption;
    }
    if (fields & Height) {
        to.height = from.height;
    }
    if (fields & Width) {
        to.width = from.width;
    }
    if (fields & Colour) {
        to.colour = from.colour;
    }
    if (fields & FontSize) {
        to.fontSize = from.fontSize;
    }
    if (fields & Top) {
        to.top = from.top;
    }
    if (fields & Left) {
        to.left = from.left;
    }
}

} // namespace

// A step of the history. It is pushed once its edit was made, so its first redo has nothing to do.
class EditHistory::Step : public QUndoCommand {
public:
    explicit Step(bool script) : script_(script) {}

    void redo() final {
        if (made_) {
            made_ = false;
            return;
        }
        apply(false);
    }
    void undo() final { apply(true); }

    bool changesScript() const { return script_; }
    virtual bool writesScript() const { return false; }
    // The cell an undo or redo shows, -1 for none.
    virtual int shownCell() const { return -1; }
    // What the step selects in the script list once undone or redone.
    virtual void selectEntry(Project&, bool) const {}

    std::uint64_t before = 0;
    std::uint64_t after = 0;

protected:
    virtual void apply(bool undo) = 0;

private:
    bool script_;
    bool made_ = true;
};

// Changed properties of one cell, as they were before and after.
class EditHistory::CellStep : public Step {
public:
    CellStep(Project& project, int index, unsigned fields, const Cell& from, const Cell& to, int mergeId, int run)
        : Step(false), project_(project), index_(index), fields_(fields), from_(from), to_(to), mergeId_(mergeId),
          run_(run) {}

    int id() const override { return mergeId_; }
    int shownCell() const override { return index_; }

    bool mergeWith(const QUndoCommand* command) override {
        const auto* next = static_cast<const CellStep*>(command);
        if (next->index_ != index_ || next->run_ != run_) {
            return false;
        }
        copyFields(from_, next->from_, next->fields_ & ~fields_);
        copyFields(to_, next->to_, next->fields_);
        fields_ = (fields_ | next->fields_) & differing(from_, to_);
        after = next->after;
        // Typed back to what it was: no step at all.
        setObsolete(fields_ == 0);
        return true;
    }

protected:
    void apply(bool undo) override {
        const Cell& values = undo ? from_ : to_;
        if (fields_ & Caption) {
            project_.setCaption(index_, values.caption);
        }
        if (fields_ & Height) {
            project_.setHeight(index_, values.height);
        }
        if (fields_ & Width) {
            project_.setWidth(index_, values.width);
        }
        if (fields_ & Colour) {
            project_.setColour(index_, values.colour);
        }
        if (fields_ & FontSize) {
            project_.setFontSize(index_, values.fontSize);
        }
        if (fields_ & Top) {
            project_.setTop(index_, values.top);
        }
        if (fields_ & Left) {
            project_.setLeft(index_, values.left);
        }
    }

private:
    Project& project_;
    int index_;
    unsigned fields_;
    Cell from_;
    Cell to_;
    int mergeId_;
    int run_;
};

// An entry added (Add Scrip) or deleted (Delete Scrip, which writes the script file each way).
class EditHistory::EntryStep : public Step {
public:
    EntryStep(Project& project, bool added, int index, const QString& entry)
        : Step(true), project_(project), added_(added), index_(index), entry_(entry) {}

    bool writesScript() const override { return !added_; }

    // Undone, an Add selects the entry it was added below, as before; a Delete selects the entry it put back.
    void selectEntry(Project& project, bool undone) const override {
        if (added_) {
            project.selectEntry(undone ? index_ - 1 : index_);
        } else if (undone) {
            project.selectEntry(index_);
        }
    }

protected:
    void apply(bool undo) override {
        if (undo == added_) {
            project_.removeEntry(index_);
        } else {
            project_.insertEntry(index_, entry_);
        }
    }

private:
    Project& project_;
    bool added_;
    int index_;
    QString entry_;
};

// The patch from the Lighting Output window.
class EditHistory::PatchStep : public Step {
public:
    PatchStep(Project& project, std::vector<PixelRange> from, std::vector<PixelRange> to)
        : Step(false), project_(project), from_(std::move(from)), to_(std::move(to)) {}

protected:
    void apply(bool undo) override { project_.setPatch(undo ? from_ : to_); }

private:
    Project& project_;
    std::vector<PixelRange> from_;
    std::vector<PixelRange> to_;
};

EditHistory::EditHistory(Project& project, CellSelection& selection, QObject* parent)
    : QObject(parent), project_(project), selection_(selection) {
    writeScript = [this] { return ProjectFile::writeScript(project_).ok(); };
    stack_.setUndoLimit(kLimit);
    clear();
    connect(&project_, &Project::opened, this, &EditHistory::clear);
    connect(&project_, &Project::closed, this, &EditHistory::clear);
    connect(&selection_, &CellSelection::selectionChanged, this, [this] { ++run_; });
    connect(&selection_, &CellSelection::moveFinished, this, &EditHistory::recordMove);
}

EditHistory::~EditHistory() = default;

const EditHistory::Step* EditHistory::stepAt(int index) const {
    return static_cast<const Step*>(stack_.command(index));
}

// The state after the first position steps of the stack.
std::uint64_t EditHistory::stateAt(int position) const {
    if (position > 0) {
        return stepAt(position - 1)->after;
    }
    return stack_.count() > 0 ? stepAt(0)->before : bottomState_;
}

bool EditHistory::partModified(std::uint64_t saved, bool script) const {
    const int current = stack_.index();
    int at = -1;
    for (int position = 0; position <= stack_.count(); ++position) {
        if (stateAt(position) == saved) {
            at = position;
            break;
        }
    }
    if (at < 0) {
        return true;
    }
    for (int k = std::min(at, current); k < std::max(at, current); ++k) {
        if (stepAt(k)->changesScript() == script) {
            return true;
        }
    }
    return false;
}

void EditHistory::updateModified() {
    if (stack_.count() > 0) {
        bottomState_ = stepAt(0)->before;
    }
    if (project_.isOpen()) {
        project_.setModifiedParts(partModified(cellsSaved_, false), partModified(scriptSaved_, true));
    }
}

void EditHistory::push(Step* step, bool scriptWritten) {
    step->before = currentState();
    step->after = nextState_++;
    stack_.push(step);
    // The step may have merged into the one before it, or gone as nothing: what stands now is the state after.
    if (scriptWritten) {
        scriptSaved_ = currentState();
    }
    updateModified();
    emit changed();
}

bool EditHistory::undoWritesScript() const {
    return stack_.canUndo() && stepAt(stack_.index() - 1)->writesScript();
}

bool EditHistory::redoWritesScript() const {
    return stack_.canRedo() && stepAt(stack_.index())->writesScript();
}

void EditHistory::undo() {
    if (!stack_.canUndo()) {
        return;
    }
    const Step* step = stepAt(stack_.index() - 1);
    stack_.undo();
    afterStep(step, true);
}

void EditHistory::redo() {
    if (!stack_.canRedo()) {
        return;
    }
    const Step* step = stepAt(stack_.index());
    stack_.redo();
    afterStep(step, false);
}

void EditHistory::afterStep(const Step* step, bool undone) {
    ++run_;
    // A failed write leaves the file as it was: its saved state stays where it was, and the entries unsaved.
    if (step->writesScript() && writeScript && writeScript()) {
        scriptSaved_ = currentState();
    }
    updateModified();
    step->selectEntry(project_, undone);
    if (step->shownCell() >= 0) {
        emit cellShown(step->shownCell());
    }
    emit changed();
}

void EditHistory::editCell(CellEdit edit, int index, const std::function<void()>& change) {
    if (index < 0 || index >= project_.cellCount()) {
        change();
        return;
    }
    const Cell from = project_.cell(index);
    change();
    const Cell& to = project_.cell(index);
    const unsigned fields = differing(from, to);
    if (fields == 0) {
        return;
    }
    QString name;
    int mergeId = -1;
    switch (edit) {
    case CellEdit::Caption:
        name = tr("Caption");
        mergeId = 1;
        break;
    case CellEdit::Height:
        name = tr("Height");
        mergeId = 2;
        break;
    case CellEdit::Width:
        name = tr("Width");
        mergeId = 3;
        break;
    case CellEdit::FontSize:
        name = tr("Font Size");
        mergeId = 4;
        break;
    case CellEdit::Colour:
        name = tr("Colour");
        break;
    case CellEdit::Switch:
        name = to.colour == kOffColour ? tr("Switch Off") : tr("Switch On");
        break;
    case CellEdit::PasteFormat:
        name = tr("Paste Format");
        break;
    }
    auto* step = new CellStep(project_, index, fields, from, to, mergeId, run_);
    step->setText(name);
    push(step);
}

// A finished move is one step: the place (and the whole-twip size a move gives) from where the cell began to
// follow the pointer to where it was dropped.
void EditHistory::recordMove(int index, const Cell& from, const Cell& to) {
    const unsigned fields = differing(from, to) & kPlace;
    if (fields == 0 || index >= project_.cellCount()) {
        return;
    }
    auto* step = new CellStep(project_, index, fields, from, to, -1, run_);
    step->setText(tr("Move"));
    push(step);
}

int EditHistory::addEntry() {
    const int at = project_.addEntry();
    auto* step = new EntryStep(project_, true, at, project_.entries().at(at));
    step->setText(tr("Add Entry"));
    push(step);
    return at;
}

FileResult EditHistory::deleteEntry(int index, const ProjectFile::Progress& progress) {
    const QStringList before = project_.entries();
    const FileResult deleted = ProjectFile::deleteEntry(project_, index, progress);
    if (project_.entries().size() < before.size()) {
        auto* step = new EntryStep(project_, false, index, before.at(index));
        step->setText(tr("Delete Entry"));
        push(step, deleted.ok());
    }
    return deleted;
}

bool EditHistory::setPatch(const std::vector<PixelRange>& patch) {
    std::vector<PixelRange> from = project_.patch();
    if (!project_.setPatch(patch)) {
        return false;
    }
    std::vector<PixelRange> to = project_.patch();
    if (from != to) {
        auto* step = new PatchStep(project_, std::move(from), std::move(to));
        step->setText(tr("Patch"));
        push(step);
    }
    return true;
}

void EditHistory::markSaved() {
    cellsSaved_ = scriptSaved_ = currentState();
    ++run_;
    updateModified();
}

void EditHistory::forgetSavedState() {
    cellsSaved_ = scriptSaved_ = 0;
    updateModified();
}

void EditHistory::clear() {
    stack_.clear();
    bottomState_ = nextState_++;
    cellsSaved_ = scriptSaved_ = bottomState_;
    ++run_;
    emit changed();
}
