#include "workbook/filesave.h"

#include "workbook/spreadsheetdata.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace workbook::detail {

QString saveFileNewInfix() {
    return QStringLiteral(".bwsave-");
}

QString saveFileBuildInfix() {
    return QStringLiteral(".bwbuild-");
}

QString saveFileRandomSuffix() {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i) {
        suffix += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(int(sizeof kAlphabet) - 1)]);
    }
    return suffix;
}

RuntimeError saveFileError(const QString& path, const QString& why) {
    return RuntimeError(RuntimeError::Component,
                        QCoreApplication::translate("workbook", "The workbook \"%1\" could not be saved: %2")
                            .arg(shownName(path), why));
}

RuntimeError openFileError(const QString& path, const QString& why) {
    return RuntimeError(RuntimeError::Component,
                        QCoreApplication::translate("workbook", "The workbook \"%1\" could not be opened: %2")
                            .arg(shownName(path), why));
}

FileSave::~FileSave() {
    removeBuildFolder();
}

QString FileSave::newFilePattern() {
    return QStringLiteral("^.+") + QRegularExpression::escape(saveFileNewInfix()) + QStringLiteral("[A-Za-z0-9]{6}$");
}

QString FileSave::buildFolderPattern() {
    return QStringLiteral("^.+") + QRegularExpression::escape(saveFileBuildInfix()) + QStringLiteral("[A-Za-z0-9]{6}$");
}

} // namespace workbook::detail
