#include "python.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

// Under Wine the readers are the Linux ones: the peer (scripts/windows/peer.py, started by
// scripts/test-windows.sh) runs the script for this program on loopback, with the Windows paths among its
// arguments taken to the Linux files they name, so that they check the very files this program wrote.
namespace python {

namespace {

quint16 peerPort() {
    return static_cast<quint16>(qEnvironmentVariableIntValue("BRIGHTWAVE_PEER_PORT"));
}

} // namespace

QString interpreter() {
    return peerPort() != 0 ? QStringLiteral("python3 (Linux, through the peer on port %1)").arg(peerPort()) : QString();
}

Result run(const QString& code, const QStringList& args, int timeoutMs) {
    Result result;
    if (peerPort() == 0) {
        result.err = "no peer: BRIGHTWAVE_PEER_PORT is not set (scripts/test-windows.sh starts the peer)";
        return result;
    }
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), peerPort());
    if (!socket.waitForConnected(10000)) {
        result.err = socket.errorString().toUtf8();
        return result;
    }
    result.started = true;
    const QJsonObject request{{QStringLiteral("code"), code},
                              {QStringLiteral("args"), QJsonArray::fromStringList(args)},
                              {QStringLiteral("timeout"), timeoutMs / 1000.0}};
    socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        if (!socket.waitForReadyRead(timeoutMs + 10000)) {
            result.err = "the peer did not answer: " + socket.errorString().toUtf8();
            return result;
        }
        answer += socket.readAll();
    }
    const QJsonObject reply = QJsonDocument::fromJson(answer).object();
    result.exitCode = reply.value(QStringLiteral("exit")).toInt(-1);
    result.out = QByteArray::fromBase64(reply.value(QStringLiteral("out")).toString().toLatin1());
    result.err = QByteArray::fromBase64(reply.value(QStringLiteral("err")).toString().toLatin1());
    return result;
}

} // namespace python
