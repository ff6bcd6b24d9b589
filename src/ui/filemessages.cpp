#include "ui/filemessages.h"

#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QDir>

namespace filemessages {

QString namedFiles(const QStringList& paths) {
    QStringList quoted;
    for (const QString& path : paths) {
        quoted << QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
    }
    return quoted.join(QCoreApplication::translate("MainWindow", " and "));
}

void inform(const QString& text) {
    msgbox::show(text, QMessageBox::Ok, QMessageBox::Information, QCoreApplication::translate("MainWindow", "Info"));
}

} // namespace filemessages
