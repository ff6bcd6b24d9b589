#pragma once

#include "history/edithistory.h"

#include <QAbstractButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class CellSelection;
class FormatClipboard;
class Player;
class Project;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSlider;

// The tool box's colour swatch: a button that shows a colour (as its background) and answers a click, Space
// or Enter.
class ColourSwatch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);
    std::int32_t colour() const { return colour_; }
    void setColour(std::int32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::int32_t colour_ = 0;
};

// The commands of the main window that the tool box's buttons run.
struct ToolBoxCommands {
    QAction* switchCell = nullptr;
    QAction* copyFormat = nullptr;
    QAction* go = nullptr;
    QAction* stop = nullptr;
    QAction* pause = nullptr;
    QAction* addEntry = nullptr;
    QAction* deleteEntry = nullptr;
};

// The tool box: the properties panel edits the selected cell, the format button copies and pastes formats,
// the script frame holds the entries and the playback buttons, and the slider shows the playback position.
// It shows the project, the selection and the player by reading them and listening to their signals; only the
// user's own edits change them, through Project, CellSelection, Player and FormatClipboard, each edit of a cell
// as one step of the undo history.
class ToolBox : public QWidget {
    Q_OBJECT
public:
    ToolBox(Project& project, CellSelection& selection, Player& player, FormatClipboard& clipboard,
            EditHistory& history, const ToolBoxCommands& commands, QWidget* parent = nullptr);

    // The frames give up to the window's border what the design width cannot keep.
    void fitFrames(int clientWidth);

    // Copy Format or Paste Format, the work of the main window's command: a copy takes what the panel shows;
    // a paste shows the held format in the panel and gives it to the cell.
    void copyOrPasteFormat();

private:
    void build(const ToolBoxCommands& commands);
    void connectPanel();
    void connectScript();
    void showSelection();
    void showSwitch(bool showsOn);
    void showHolding(bool holding);
    void showBars();
    void applyToSelected(EditHistory::CellEdit edit, const std::function<void(int index)>& apply);
    void chooseColour();
    void fillEntries();
    void showSelectedEntry(int index);
    void showPlaying(bool playing);
    void showSlider();

    Project& project_;
    CellSelection& selection_;
    Player& player_;
    FormatClipboard& clipboard_;
    EditHistory& history_;

    QGroupBox* propertiesFrame_ = nullptr;
    QLabel* indexCaption_ = nullptr;
    QLabel* indexLabel_ = nullptr;
    std::array<QLabel*, 5> fieldLabels_{};
    QLineEdit* captionBox_ = nullptr;
    QLineEdit* heightBox_ = nullptr;
    QScrollBar* heightBar_ = nullptr;
    QLineEdit* widthBox_ = nullptr;
    QScrollBar* widthBar_ = nullptr;
    ColourSwatch* colourSwatch_ = nullptr;
    QLineEdit* fontSizeBox_ = nullptr;
    QScrollBar* fontSizeBar_ = nullptr;
    QPushButton* onOffButton_ = nullptr;
    QPushButton* formatButton_ = nullptr;

    QGroupBox* scriptFrame_ = nullptr;
    QPushButton* goButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    QListWidget* entryList_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QSlider* slider_ = nullptr;

    // Set while the user's own click on the list is shown, so that the list is not set again under it.
    bool userSelecting_ = false;
    bool sliderByUser_ = false;
};
