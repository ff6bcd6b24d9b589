#include "project/project.h"

#include "core/numbers.h"
#include "core/runtimeerror.h"

#include <algorithm>

Project::Project(QObject* parent) : QObject(parent) {
    for (int i = 0; i < kCells; ++i) {
        cells_[static_cast<std::size_t>(i)] = designCell(i);
        pixels_[static_cast<std::size_t>(i)] = PixelRange::forCell(i);
    }
}

Cell Project::designCell(int index) {
    Cell cell;
    // Element 99 was left beside the others when the cell array was drawn.
    if (index == 99) {
        cell.left = 2640;
        cell.top = 480;
    }
    return cell;
}

Cell& Project::edit(int index) {
    return cells_.at(static_cast<std::size_t>(index));
}

template <typename T> void Project::assign(int index, T Cell::*property, const T& value) {
    Cell& cell = edit(index);
    const bool differs = cell.*property != value;
    cell.*property = value;
    changed(index, differs);
}

void Project::changed(int index, bool differs) {
    emit cellChanged(index);
    // Only the cells a project uses are saved.
    if (differs && open_ && index < count_) {
        markCells();
    }
}

void Project::open(const QString& projectPath, const QString& scriptPath, const ProjectContents& contents) {
    projectPath_ = projectPath;
    scriptPath_ = scriptPath;
    projectFile_ = contents.projectFile;
    scriptFile_ = contents.scriptFile;
    displayString_.clear();
    count_ = std::clamp(contents.count, 0, kCells);
    // Exactly elements 0 to 99: the last element is not the project's unless N says so.
    for (int i = 0; i < 100; ++i) {
        cells_[static_cast<std::size_t>(i)].visible = false;
    }
    for (int i = 0; i < count_ && i < static_cast<int>(contents.cells.size()); ++i) {
        cells_[static_cast<std::size_t>(i)] = contents.cells[static_cast<std::size_t>(i)].cell;
        cells_[static_cast<std::size_t>(i)].visible = true;
        remembered_[static_cast<std::size_t>(i)] = contents.cells[static_cast<std::size_t>(i)].rememberedColour;
    }
    for (int i = 0; i < kCells; ++i) {
        const bool stored = i < count_ && i < static_cast<int>(contents.patch.size());
        pixels_[static_cast<std::size_t>(i)] =
            stored ? contents.patch[static_cast<std::size_t>(i)] : PixelRange::forCell(i);
    }
    entries_ = contents.entries;
    selectedEntry_ = -1;
    open_ = true;
    for (int i = 0; i < kCells; ++i) {
        emit cellChanged(i);
    }
    emit scriptChanged();
    setModified(false);
    emit opened();
}

void Project::setPaths(const QString& projectPath, const QString& scriptPath) {
    projectPath_ = projectPath;
    scriptPath_ = scriptPath;
    projectFile_ = FileIdentity();
    scriptFile_ = FileIdentity();
}

void Project::setFileIdentities(const FileIdentity& projectFile, const FileIdentity& scriptFile) {
    projectFile_ = projectFile;
    scriptFile_ = scriptFile;
}

bool Project::fitsRows(int characters) const {
    try {
        numbers::toInt16(cells_[0].width);
        const std::int16_t h = numbers::toInt16(cells_[0].height);
        std::int16_t top = h;
        for (int i = 9; i < characters; i += 10) {
            top = numbers::addInt16(top, h);
        }
    } catch (const RuntimeError&) {
        return false;
    }
    return true;
}

void Project::create(const QString& projectPath, const QString& scriptPath, const QStringList& characters) {
    projectPath_ = projectPath;
    scriptPath_ = scriptPath;
    projectFile_ = FileIdentity();
    scriptFile_ = FileIdentity();
    displayString_ = characters.join(QString());
    count_ = static_cast<int>(std::min<qsizetype>(characters.size(), kMaxCharacters));
    // The pitch is element 0's size as it stands; fitsRows said the rows stay within 16 bits.
    const std::int16_t w = numbers::toInt16(cells_[0].width);
    const std::int16_t h = numbers::toInt16(cells_[0].height);
    std::int16_t rowTop = h;
    int column = 0;
    for (int i = 0; i < count_; ++i) {
        Cell& cell = cells_[static_cast<std::size_t>(i)];
        Cell& next = cells_[static_cast<std::size_t>(i + 1)];
        cell.visible = true;
        next.left = cell.left + static_cast<float>(w);
        cell.top = rowTop;
        if (++column == 10) {
            rowTop = numbers::addInt16(rowTop, h);
            column = 0;
            next.left = 0;
        }
        cell.caption = characters[i];
    }
    entries_.clear();
    selectedEntry_ = -1;
    for (int i = 0; i < kCells; ++i) {
        pixels_[static_cast<std::size_t>(i)] = PixelRange::forCell(i);
    }
    open_ = true;
    rememberColours();
    for (int i = 0; i < kCells; ++i) {
        emit cellChanged(i);
    }
    emit scriptChanged();
    setModified(false);
    emit opened();
}

void Project::close() {
    for (int i = 0; i < kCells; ++i) {
        cells_[static_cast<std::size_t>(i)] = designCell(i);
        pixels_[static_cast<std::size_t>(i)] = PixelRange::forCell(i);
    }
    count_ = 0;
    entries_.clear();
    selectedEntry_ = -1;
    projectPath_.clear();
    scriptPath_.clear();
    projectFile_ = FileIdentity();
    scriptFile_ = FileIdentity();
    displayString_.clear();
    open_ = false;
    setModified(false);
    emit closed();
}

bool Project::setCaption(int index, const QString& caption) {
    assign(index, &Cell::caption, caption);
    return true;
}

bool Project::setHeight(int index, float height) {
    if (!Cell::isSize(height)) {
        return false;
    }
    assign(index, &Cell::height, height);
    return true;
}

bool Project::setWidth(int index, float width) {
    if (!Cell::isSize(width)) {
        return false;
    }
    assign(index, &Cell::width, width);
    return true;
}

void Project::setColour(int index, std::int32_t colour) {
    Cell& cell = edit(index);
    if (cell.colour != colour) {
        cell.colour = colour;
        changed(index);
    }
}

bool Project::setFontSize(int index, float size) {
    if (!Cell::isFontSize(size)) {
        return false;
    }
    assign(index, &Cell::fontSize, size);
    return true;
}

void Project::setTop(int index, float top) {
    assign(index, &Cell::top, top);
}

void Project::setLeft(int index, float left) {
    assign(index, &Cell::left, left);
}

void Project::setVisible(int index, bool visible) {
    edit(index).visible = visible;
    // Save writes no visibility: N says which cells are shown.
    changed(index, false);
}

bool Project::place(int index, float left, float top, float width, float height) {
    if (!Cell::isSize(width) || !Cell::isSize(height)) {
        return false;
    }
    Cell& cell = edit(index);
    const bool differs = cell.left != left || cell.top != top || cell.width != width || cell.height != height;
    cell.left = left;
    cell.top = top;
    cell.width = width;
    cell.height = height;
    changed(index, differs);
    return true;
}

void Project::setPosition(int index, float left, float top) {
    Cell& cell = edit(index);
    const bool differs = cell.left != left || cell.top != top;
    cell.left = left;
    cell.top = top;
    changed(index, differs);
}

void Project::takeWholeSizes(int index, const WholeSizes& sizes) {
    Cell& cell = edit(index);
    const Cell before = cell;
    if (sizes.height && Cell::isSize(*sizes.height)) {
        cell.height = static_cast<float>(*sizes.height);
    }
    if (sizes.width && Cell::isSize(*sizes.width)) {
        cell.width = static_cast<float>(*sizes.width);
    }
    if (sizes.fontSize && Cell::isFontSize(*sizes.fontSize)) {
        cell.fontSize = static_cast<float>(*sizes.fontSize);
    }
    if (cell != before) {
        changed(index, false);
    }
}

void Project::selectEntry(int index) {
    selectedEntry_ = index >= 0 && index < entries_.size() ? index : -1;
    emit entrySelected(selectedEntry_);
}

void Project::setEntries(const QStringList& entries) {
    const bool differs = entries_ != entries;
    entries_ = entries;
    selectedEntry_ = -1;
    emit scriptChanged();
    if (differs) {
        markScript();
    }
}

int Project::addEntry() {
    const int at = selectedEntry_ + 1;
    entries_.insert(at, lightingState());
    selectedEntry_ = -1;
    emit scriptChanged();
    markScript();
    return at;
}

void Project::insertEntry(int index, const QString& entry) {
    entries_.insert(std::clamp<qsizetype>(index, 0, entries_.size()), entry);
    selectedEntry_ = -1;
    emit scriptChanged();
    markScript();
}

void Project::removeEntry(int index) {
    if (index < 0 || index >= entries_.size()) {
        return;
    }
    entries_.removeAt(index);
    selectedEntry_ = -1;
    emit scriptChanged();
    markScript();
}

QString Project::lightingState() const {
    const int n = std::min(count_, kCells);
    QString state;
    state.reserve(n);
    for (int k = 0; k < n; ++k) {
        state += cells_[static_cast<std::size_t>(k)].colour == kOffColour ? u'0' : u'1';
    }
    return state;
}

void Project::showEntry(const QString& entry) {
    const int shown = std::min(static_cast<int>(entry.size()), kCells);
    for (int k = 0; k < shown; ++k) {
        const std::int32_t colour = entry.at(k) == u'1' ? remembered_[static_cast<std::size_t>(k)] : kOffColour;
        Cell& cell = cells_[static_cast<std::size_t>(k)];
        // A tick repaints only the cells whose colour changes.
        if (cell.colour != colour) {
            cell.colour = colour;
            emit cellChanged(k);
        }
    }
}

bool Project::setPatch(const std::vector<PixelRange>& ranges) {
    const std::size_t n = std::min(ranges.size(), static_cast<std::size_t>(count_));
    for (std::size_t i = 0; i < n; ++i) {
        if (!PixelRange::isFirst(ranges[i].first) || !PixelRange::isCount(ranges[i].count)) {
            return false;
        }
    }
    bool differs = false;
    for (std::size_t i = 0; i < n; ++i) {
        differs = differs || pixels_[i] != ranges[i];
        pixels_[i] = ranges[i];
    }
    if (differs) {
        if (open_) {
            markCells();
        }
        emit patchChanged();
    }
    return true;
}

std::vector<PixelRange> Project::patch() const {
    return {pixels_.begin(), pixels_.begin() + count_};
}

void Project::setRememberedColour(int index, std::int32_t colour) {
    remembered_.at(static_cast<std::size_t>(index)) = colour;
}

void Project::rememberColours() {
    const int n = std::min(count_, kCells);
    for (int i = 0; i < n; ++i) {
        remembered_[static_cast<std::size_t>(i)] = cells_[static_cast<std::size_t>(i)].colour;
    }
}

void Project::setModified(bool modified) {
    setParts(modified, modified);
    if (modified) {
        emit edited();
    }
}

void Project::setScriptSaved() {
    setParts(cellsModified_, false);
}

void Project::setModifiedParts(bool cells, bool script) {
    setParts(cells, script);
}

void Project::markCells() {
    setParts(true, scriptModified_);
    emit edited();
}

void Project::markScript() {
    setParts(cellsModified_, true);
    emit edited();
}

void Project::setParts(bool cells, bool script) {
    const bool was = isModified();
    cellsModified_ = cells;
    scriptModified_ = script;
    if (was != isModified()) {
        emit modifiedChanged(isModified());
    }
}
