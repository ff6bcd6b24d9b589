#pragma once

#include "project/project.h"
#include "ui/mainwindow.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>

class CellWidget;
class DesignSurface;
class QAction;
class QListWidget;
class ToolBox;

// The action of the window with this objectName (a menu's own action too); null when there is none.
QAction* findAction(QWidget* window, const QString& name);

// Finds the action by its objectName, fails when it is missing or disabled (with a warning naming it), and
// triggers it, as the user choosing the menu item does.
bool triggerAction(QWidget* window, const QString& name);

// Clicks the toolbar button of that objectName (Toolbar1_Save ...); false when it is missing or disabled.
bool clickToolButton(QWidget* window, const QString& name);

// The events a real double click gives a widget: press, release, press, double click, release.
void doubleClick(QWidget* widget, QPoint at = {});

// A project on screen: a shown, active main window whose project was opened with the given cells, the tool box
// and the surface at their places, the project's pair of files (empty) in a temporary folder.
class ProjectOnScreen {
public:
    // One cell per character, laid out as New lays it out: ten to a row at 375 by 1215 twips, lit red.
    explicit ProjectOnScreen(const QString& text);
    // Cells A, B, C ... in the given colours (remembered so), pitch twips apart on one row at top 1215, and the
    // script entries, with nothing selected.
    ProjectOnScreen(const QList<std::int32_t>& colours, const QStringList& entries, float pitch = 375);

    mutable MainWindow window;
    QTemporaryDir dir;

    Project& project() { return window.project(); }
    CellSelection& selection() { return window.cellSelection(); }
    Player& player() { return window.player(); }
    DesignSurface* surface() const;
    ToolBox* toolBox() const;
    CellWidget* cell(int index) const;
    template <typename T> T* find(const QString& name) const { return window.findChild<T*>(name); }

    QListWidget* list() const;
    QStringList lines() const;
    // The selected line, or -1; a current line that the user deselected counts as none.
    int selected() const;
    void clickLine(int row, Qt::KeyboardModifiers modifiers = {});
    // Which cells are lit now, as an entry writes it.
    QString shown() const;
    QList<std::int32_t> colours() const;

private:
    void showWindow();
    void open(const ProjectContents& contents);
};

// Opens a project of the given cells in the window, as Open does once its files are read.
void openContents(MainWindow& window, const QString& projectPath, const ProjectContents& contents);
