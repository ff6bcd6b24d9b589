#pragma once

#include "project/cell.h"
#include "project/fileidentity.h"
#include "project/pixelrange.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A cell as a project file holds it, with the colour a played entry lights it with.
struct StoredCell {
    Cell cell;
    std::int32_t rememberedColour = 0;
};

// What Open reads from a pair of project files, checked in full before the open project changes.
struct ProjectContents {
    int count = 0;
    std::vector<StoredCell> cells;
    QStringList entries;
    // The two files as they were when these contents were read from them.
    FileIdentity projectFile;
    FileIdentity scriptFile;
    // The pixels each cell lights on the sign, in cell order; cells beyond it get the default patch.
    std::vector<PixelRange> patch;
};

// The open project: its cells, display string, script entries, the colours a played entry lights cells
// with, and its two paths. The windows show it by reading it and listening to its signals; an edit lands only
// through its setters (the selection, beside it in CellSelection, edits through them too).
//
// The cell array always holds every element a project can use (0 to 100); a project of N cells uses the
// first N. Elements beyond N keep what they held, as do the remembered colours of elements beyond N when
// another project opens; closing gives every cell its design values back.
class Project : public QObject {
    Q_OBJECT
public:
    static constexpr int kCells = 101;
    // The longest display string, in characters: laying out cell i also places element i + 1.
    static constexpr int kMaxCharacters = 100;

    explicit Project(QObject* parent = nullptr);

    static Cell designCell(int index);

    bool isOpen() const { return open_; }
    // N, the number of cells of the open project (0 when none is open).
    int cellCount() const { return count_; }
    // Element index from 0 to 100; anything else throws std::out_of_range.
    const Cell& cell(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
    const QString& projectPath() const { return projectPath_; }
    const QString& scriptPath() const { return scriptPath_; }
    const QString& displayString() const { return displayString_; }

    // Opening and closing.
    void open(const QString& projectPath, const QString& scriptPath, const ProjectContents& contents);
    // The pair Save writes from now on (after Save As).
    void setPaths(const QString& projectPath, const QString& scriptPath);
    // The two files as the project last read or wrote them; a file changed since was changed by someone else.
    const FileIdentity& projectFileIdentity() const { return projectFile_; }
    const FileIdentity& scriptFileIdentity() const { return scriptFile_; }
    void setFileIdentities(const FileIdentity& projectFile, const FileIdentity& scriptFile);
    // True when the rows of a string of n characters laid out with element 0's size keep 16-bit tops.
    bool fitsRows(int characters) const;
    // A new project of the characters, ten to a row at element 0's pitch, with no entries.
    void create(const QString& projectPath, const QString& scriptPath, const QStringList& characters);
    void close();

    // Cell properties. A value the cell does not take (a size beyond the bars, a font size of 0) is refused:
    // false, and nothing changes.
    bool setCaption(int index, const QString& caption);
    bool setHeight(int index, float height);
    bool setWidth(int index, float width);
    void setColour(int index, std::int32_t colour);
    bool setFontSize(int index, float size);
    void setTop(int index, float top);
    void setLeft(int index, float left);
    void setVisible(int index, bool visible);
    // Left, top, width and height in one step; false (nothing changes) for a size the cell refuses.
    bool place(int index, float left, float top, float width, float height);
    // Left and top in one step.
    void setPosition(int index, float left, float top);
    // The whole numbers that selecting gives a cell's sizes (where the tool box's spin bars had to move to show
    // them); none for a size that stays as it is.
    struct WholeSizes {
        std::optional<std::int32_t> height;
        std::optional<std::int32_t> width;
        std::optional<std::int32_t> fontSize;
    };
    // Part of selecting a cell, not an edit: the cell shows the whole numbers, and nothing asks to be saved.
    void takeWholeSizes(int index, const WholeSizes& sizes);

    // Script entries: one character per cell, "1" lit.
    const QStringList& entries() const { return entries_; }
    // The selected entry, -1 for none.
    int selectedEntry() const { return selectedEntry_; }
    void selectEntry(int index);
    void setEntries(const QStringList& entries);
    // Records the lighting state of the cells below the selected entry (at the top with none) and returns
    // where it went.
    int addEntry();
    // Puts an entry back at index (an undone deletion, a redone Add Scrip); nothing is selected afterwards.
    void insertEntry(int index, const QString& entry);
    void removeEntry(int index);
    // "1" for each lit cell, "0" for each off one.
    QString lightingState() const;
    // Lights each cell whose entry character is "1" in its remembered colour, and switches off the others;
    // cells beyond the entry keep their colour.
    void showEntry(const QString& entry);

    // The colour each cell lit with when its project was opened or made; a played entry lights it so.
    std::int32_t rememberedColour(int index) const { return remembered_.at(static_cast<std::size_t>(index)); }
    void setRememberedColour(int index, std::int32_t colour);
    // Takes the current colour of every cell of the project as its remembered one.
    void rememberColours();

    // The patch: the pixels of the sign each cell lights when the script is streamed to its controllers.
    const PixelRange& pixels(int index) const { return pixels_.at(static_cast<std::size_t>(index)); }
    // Sets the pixels of cells 0 to ranges.size() - 1 of the project; false (nothing changes) when a range is
    // beyond PixelRange's bounds. A change is an edit that Save writes.
    bool setPatch(const std::vector<PixelRange>& ranges);
    // The patch of the project's cells, in cell order.
    std::vector<PixelRange> patch() const;

    // Holds changes that Save would write: to the cells since they were last written, or to the entries since
    // the script workbook was last written (Delete writes it too). Playback and the selection are no changes.
    bool isModified() const { return cellsModified_ || scriptModified_; }
    bool cellsModified() const { return cellsModified_; }
    bool scriptModified() const { return scriptModified_; }
    // Both parts at once: false after Save, true for a project restored from a recovery copy.
    void setModified(bool modified);
    // The script workbook now holds the entries as they are.
    void setScriptSaved();
    // Each part as the undo history finds it against the files: after an undo or redo only the history knows
    // whether the project is back where it was last written.
    void setModifiedParts(bool cells, bool script);

signals:
    void cellChanged(int index);
    void scriptChanged();
    void entrySelected(int index);
    void modifiedChanged(bool modified);
    // A change that Save would write was made (each one, while the project is already modified too).
    void edited();
    void opened();
    void closed();
    void patchChanged();

private:
    Cell& edit(int index);
    // Tells the windows the cell changed; a value that differs from before is an edit.
    void changed(int index, bool differs = true);
    // Sets one property of a cell and tells the windows, an edit when the value differs from before.
    template <typename T> void assign(int index, T Cell::*property, const T& value);
    void markCells();
    void markScript();
    void setParts(bool cells, bool script);

    bool open_ = false;
    int count_ = 0;
    std::array<Cell, kCells> cells_;
    std::array<std::int32_t, kCells> remembered_{};
    std::array<PixelRange, kCells> pixels_;
    QString projectPath_;
    QString scriptPath_;
    QString displayString_;
    FileIdentity projectFile_;
    FileIdentity scriptFile_;
    QStringList entries_;
    int selectedEntry_ = -1;

    bool cellsModified_ = false;
    bool scriptModified_ = false;
};
