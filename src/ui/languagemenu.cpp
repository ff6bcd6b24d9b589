#include "ui/languagemenu.h"

#include "core/language.h"
#include "ui/msgbox.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

void addLanguageMenu(QMenu* helpMenu) {
    QMenu* menu = helpMenu->addMenu(QCoreApplication::translate("language", "&Language"));
    menu->setObjectName(QStringLiteral("mnulanguage"));
    menu->menuAction()->setObjectName(QStringLiteral("mnulanguage"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const QString& code : language::codes()) {
        QAction* item = menu->addAction(language::nativeName(code));
        item->setObjectName(QStringLiteral("mnulanguage_") + code);
        item->setCheckable(true);
        item->setChecked(code == language::current());
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, menu, [code] {
            language::save(code);
            if (code == language::current()) {
                return;
            }
            // Said in the chosen language, its buttons included; the windows keep theirs until the next start.
            const QString running = language::current();
            language::install(code);
            msgbox::show(QCoreApplication::translate(
                             "language", "The windows will speak this language from the next start of Brightwave."),
                         QMessageBox::Ok, QMessageBox::Information, QCoreApplication::translate("MainWindow", "Info"));
            language::install(running);
        });
    }
}
