// Open: the project workbook rebuilds the design surface and the script workbook refills the script list.
#include "ui/openproject.h"

#include "project/projectlayout.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"
#include "ui/msgbox.h"
#include "ui/projectreader.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

void inform(const QString& text) {
    MsgBox(text, msgbox::vbOKOnly | msgbox::vbInformation, QStringLiteral("Info"));
}

} // namespace

bool openProject(Forms& forms, const QString& path) {
    frmmain& main = *forms.frmmain;
    const QString scriptPath = projectlayout::scriptPath(path);
    // Save would write the script entries over the project's own cells.
    if (scriptPath == path) {
        inform(QStringLiteral("File \"%1\" la file kich ban, khong phai file du an. Vui long chon file du an "
                              "(.led)!")
                   .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    const ReadResult read = readProject(main, path, scriptPath);
    if (!read.project) {
        inform(read.error);
        return false;
    }
    const StoredProject& project = *read.project;

    main.duongdanfile_led = path;
    main.duongdanfile_kichban = scriptPath;
    frmwork& work = *forms.frmwork;
    work.Show();
    work.Move(3800, 0, 11500, 10000);
    forms.frmnew->tongsoport = project.count;
    // Exactly elements 0 to 99: the last element is not the project's unless N says so.
    for (int i = 0; i < 100; ++i) {
        work.lbobject(i)->setVisible(false);
    }
    for (int i = 0; i < project.count; ++i) {
        const StoredObject& o = project.objects[static_cast<std::size_t>(i)];
        DesignObject* cell = work.lbobject(i);
        cell->setVisible(true);
        cell->setCaption(o.Caption);
        cell->setHeight(o.Height);
        cell->setWidth(o.Width);
        cell->setForeColor(o.ForeColor);
        cell->setFontSize(o.FontSize);
        cell->setTop(o.Top);
        cell->setLeft(o.Left);
    }
    frmtool& tool = *forms.frmtool;
    tool.Show();
    tool.Move(0, 0, -1, 10000);
    tool.docmauled();
    {
        // Filling the list selects nothing and shows no entry.
        const QSignalBlocker blocker(tool.List1);
        tool.List1->clear();
        tool.List1->addItems(project.scripts);
    }
    main.chophepmenu();
    return true;
}

void openFromArguments(Forms& forms, const QStringList& arguments) {
    if (arguments.size() < 2 || arguments.at(1).isEmpty()) {
        return;
    }
    openProject(forms, QFileInfo(arguments.at(1)).absoluteFilePath());
}

void frmmain::mnuopen_Click() {
    cmlog1.Filter = QStringLiteral("Brightwave (*.led)|*.led|");
    cmlog1.Filter = cmlog1.Filter + QStringLiteral("Text (*.TXT)|*.TXT|");
    cmlog1.Filter = cmlog1.Filter + QStringLiteral("All(*.*)|*.*");
    cmlog1.FilterIndex = 1;
    cmlog1.FileName = QString();
    cmlog1.ShowOpen();
    if (cmlog1.FileName.isEmpty()) {
        return;
    }
    openProject(forms, cmlog1.FileName);
}
