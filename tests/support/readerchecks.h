#pragma once

#include <QByteArray>
#include <QString>

// What the workbook readers must do with any input, whatever its bytes: read it or refuse it with an error
// of the call, stay within their bounds, read the same with the fast and the reference reader, and give back
// the same cells once saved and read again. The fuzz targets run these on every input they make, and the
// ordinary suite replays the inputs they found faults with.
//
// Each check gives "" when the reader behaved, else what went wrong. A crash or an exception other than
// RuntimeError is left to escape, so that the fuzzer and the sanitizers see it where it happened.
namespace readerchecks {

// The bytes of a file opened as an .xlsx workbook.
QString checkXlsx(const QByteArray& bytes);

// The parts of a workbook, as "name\0data\0name\0data...", packed into a zip by a correct writer so that
// the fuzzer's changes reach the XML of the parts rather than break the zip's checksums.
QString checkXlsxParts(const QByteArray& parts);
QByteArray zipFromParts(const QByteArray& parts);

// The bytes of a file opened as a tab-separated text workbook.
QString checkText(const QByteArray& bytes);

} // namespace readerchecks
