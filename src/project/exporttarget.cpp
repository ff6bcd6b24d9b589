#include "project/exporttarget.h"

#include "core/samefile.h"

#include <QCoreApplication>
#include <QDir>

QString exportTargetRefusal(const Project& project, const QString& target) {
    const QString shown = QDir::toNativeSeparators(target);
    if (samefile::sameFile(target, project.projectPath())) {
        return QCoreApplication::translate(
                   "ExportTarget",
                   "An export cannot be written to \"%1\": that file is the project file \"%2\". Choose another name.")
            .arg(shown, QDir::toNativeSeparators(project.projectPath()));
    }
    if (samefile::sameFile(target, project.scriptPath())) {
        return QCoreApplication::translate("ExportTarget",
                                           "An export cannot be written to \"%1\": that file is the project's script "
                                           "file \"%2\". Choose another name.")
            .arg(shown, QDir::toNativeSeparators(project.scriptPath()));
    }
    return QString();
}
