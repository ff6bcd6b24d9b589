#pragma once

#include <QString>
#include <QStringList>

// What the windows say about files, in the words they always used.
namespace filemessages {

// The files named as a question names them: "a.led", or "a.led" and "a.crp".
QString namedFiles(const QStringList& paths);
// A message with only OK, under the title the windows give their notices.
void inform(const QString& text);

} // namespace filemessages
