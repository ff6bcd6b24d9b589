#include "python.h"

#include <QProcess>

namespace python {

QString interpreter() {
    return QStringLiteral(BRIGHTWAVE_PYTHON);
}

Result run(const QString& code, const QStringList& args, int timeoutMs) {
    Result result;
    if (interpreter().isEmpty()) {
        result.err = "no Python interpreter with openpyxl and Pillow was found when the build was configured";
        return result;
    }
    QProcess process;
    process.start(interpreter(), QStringList{QStringLiteral("-c"), code} + args);
    result.started = process.waitForStarted();
    if (!result.started) {
        result.err = process.errorString().toUtf8();
        return result;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = "timed out";
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace python
