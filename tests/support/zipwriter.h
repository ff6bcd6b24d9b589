#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Builds zip files part by part, to make workbooks as other programs write them and damaged ones.
namespace zipwriter {

struct Part {
    QString name;
    QByteArray data;
    // When set, the part's header claims this uncompressed size instead of the real one.
    qint64 claimedSize = -1;
};

// False when the file could not be written.
bool write(const QString& path, const QList<Part>& parts);

// The parts of a minimal .xlsx whose first worksheet is sheetXml (a whole worksheet document), with an
// optional shared strings part and the first sheet's name.
QList<Part> workbook(const QByteArray& sheetXml, const QByteArray& sharedStringsXml = {},
                     const QString& sheetName = QStringLiteral("Sheet1"));

} // namespace zipwriter
