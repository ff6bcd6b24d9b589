#include "project/exporttarget.h"

#include "core/samefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The message for a target that is file, the project's own, named by itself or by another name that leads there.
QString refusal(const QString& target, const QString& file, const char* itself, const char* throughAnother) {
    const QString shownTarget = QDir::toNativeSeparators(target);
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(file).absoluteFilePath()) {
        return QCoreApplication::translate("ExportTarget", itself).arg(shownTarget);
    }
    return QCoreApplication::translate("ExportTarget", throughAnother).arg(shownTarget, QDir::toNativeSeparators(file));
}

} // namespace

QString exportTargetRefusal(const Project& project, const QString& target) {
    if (samefile::sameFile(target, project.projectPath())) {
        return refusal(target, project.projectPath(),
                       QT_TRANSLATE_NOOP("ExportTarget", "An export cannot be written to \"%1\": that is the project "
                                                         "file itself. Choose another name."),
                       QT_TRANSLATE_NOOP("ExportTarget", "An export cannot be written to \"%1\": that file is the "
                                                         "project file \"%2\". Choose another name."));
    }
    if (samefile::sameFile(target, project.scriptPath())) {
        return refusal(target, project.scriptPath(),
                       QT_TRANSLATE_NOOP("ExportTarget", "An export cannot be written to \"%1\": that is the project's "
                                                         "script file itself. Choose another name."),
                       QT_TRANSLATE_NOOP("ExportTarget", "An export cannot be written to \"%1\": that file is the "
                                                         "project's script file \"%2\". Choose another name."));
    }
    return QString();
}
