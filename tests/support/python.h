#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs Python with the interpreter that can import openpyxl and Pillow, the independent readers and writers of
// workbooks, pictures and animations that interop tests compare against.
namespace python {

// The interpreter the build found (BRIGHTWAVE_PYTHON); empty when there is none, which interop tests treat
// as a failure.
QString interpreter();

struct Result {
    bool started = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs code (a script's text) with args as sys.argv[1:].
Result run(const QString& code, const QStringList& args = {}, int timeoutMs = 300000);

} // namespace python
