#include "uitest.h"

#include "project/projectfile.h"
#include "ui/cellwidget.h"
#include "ui/designsurface.h"
#include "ui/toolbox.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>

QAction* findAction(QWidget* window, const QString& name) {
    for (QAction* a : window->findChildren<QAction*>(name)) {
        return a;
    }
    for (QMenu* m : window->findChildren<QMenu*>(name)) {
        return m->menuAction();
    }
    return nullptr;
}

bool triggerAction(QWidget* window, const QString& name) {
    QAction* action = findAction(window, name);
    if (!action) {
        qWarning("no action %s", qPrintable(name));
        return false;
    }
    if (!action->isEnabled()) {
        qWarning("action %s is disabled", qPrintable(name));
        return false;
    }
    action->trigger();
    return true;
}

bool clickToolButton(QWidget* window, const QString& name) {
    auto* button = window->findChild<QToolButton*>(name);
    if (!button || !button->isEnabled()) {
        qWarning("tool button %s is %s", qPrintable(name), button ? "disabled" : "missing");
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

void doubleClick(QWidget* w, QPoint at) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

void openContents(MainWindow& window, const QString& projectPath, const ProjectContents& contents) {
    window.project().open(projectPath, ProjectFile::scriptPathFor(projectPath), contents);
}

ProjectOnScreen::ProjectOnScreen(const QString& text) {
    showWindow();
    ProjectContents contents;
    contents.count = static_cast<int>(text.size());
    for (int i = 0; i < text.size(); ++i) {
        StoredCell stored;
        stored.cell.caption = text.mid(i, 1);
        stored.cell.left = 375.0f * static_cast<float>(i % 10);
        stored.cell.top = 1215.0f * static_cast<float>(1 + i / 10);
        stored.rememberedColour = stored.cell.colour;
        contents.cells.push_back(stored);
    }
    open(contents);
}

ProjectOnScreen::ProjectOnScreen(const QList<std::int32_t>& colours, const QStringList& entries, float pitch) {
    showWindow();
    ProjectContents contents;
    contents.count = static_cast<int>(colours.size());
    for (int i = 0; i < colours.size(); ++i) {
        StoredCell stored;
        stored.cell.caption = QString(QChar(u'A' + i));
        stored.cell.left = pitch * static_cast<float>(i);
        stored.cell.top = 1215;
        stored.cell.colour = colours[i];
        stored.rememberedColour = colours[i];
        contents.cells.push_back(stored);
    }
    contents.entries = entries;
    open(contents);
}

void ProjectOnScreen::showWindow() {
    window.resize(1200, 900);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        qWarning("the main window did not become active");
    }
}

void ProjectOnScreen::open(const ProjectContents& contents) {
    const QString led = dir.filePath(QStringLiteral("shop.led"));
    QFile(led).open(QIODevice::WriteOnly);
    QFile(ProjectFile::scriptPathFor(led)).open(QIODevice::WriteOnly);
    openContents(window, led, contents);
}

DesignSurface* ProjectOnScreen::surface() const {
    return window.designSurface();
}

ToolBox* ProjectOnScreen::toolBox() const {
    return window.toolBox();
}

CellWidget* ProjectOnScreen::cell(int index) const {
    return window.designSurface()->cellWidget(index);
}

QListWidget* ProjectOnScreen::list() const {
    return find<QListWidget>(QStringLiteral("List1"));
}

QStringList ProjectOnScreen::lines() const {
    QStringList l;
    for (int i = 0; i < list()->count(); ++i) {
        l << list()->item(i)->text();
    }
    return l;
}

int ProjectOnScreen::selected() const {
    const QListWidgetItem* item = list()->currentItem();
    return item && item->isSelected() ? list()->currentRow() : -1;
}

void ProjectOnScreen::clickLine(int row, Qt::KeyboardModifiers modifiers) {
    QListWidget* l = list();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, modifiers, l->visualItemRect(l->item(row)).center());
}

QString ProjectOnScreen::shown() const {
    QString s;
    for (int i = 0; i < window.project().cellCount(); ++i) {
        s += window.project().cell(i).colour == kOffColour ? u'0' : u'1';
    }
    return s;
}

QList<std::int32_t> ProjectOnScreen::colours() const {
    QList<std::int32_t> c;
    for (int i = 0; i < window.project().cellCount(); ++i) {
        c << window.project().cell(i).colour;
    }
    return c;
}
