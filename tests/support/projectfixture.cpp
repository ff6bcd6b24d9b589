#include "projectfixture.h"

#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"

#include <QMainWindow>
#include <QTest>

void openTestProject(Forms& forms, const QString& text) {
    QMainWindow* main = forms.frmmain->mainWindow();
    main->resize(1120, 800);
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    forms.frmnew->tongsoport = static_cast<qint16>(text.size());
    forms.frmwork->Show();
    forms.frmwork->Move(3800, 0, 11500, 10000);
    forms.frmtool->Show();
    forms.frmtool->Move(0, 0, -1, 10000);
    for (int i = 0; i < text.size(); ++i) {
        DesignObject* cell = forms.frmwork->lbobject(i);
        cell->setVisible(true);
        cell->setLeft(375.0f * static_cast<float>(i % 10));
        cell->setTop(1215.0f * static_cast<float>(1 + i / 10));
        cell->setCaption(text.mid(i, 1));
    }
    forms.frmmain->chophepmenu();
}
