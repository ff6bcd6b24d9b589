#include "pillow.h"

#include "python.h"
#include "testfiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Prints the file's format, size and, for each frame, its duration and loop count; writes each frame as
// composed for display, in RGB, to the second argument.
const char* const kReadFrames = R"PY(
import json, sys
from PIL import Image
im = Image.open(sys.argv[1])
info = {"format": im.format, "size": list(im.size), "frames": []}
with open(sys.argv[2], "wb") as raw:
    for n in range(getattr(im, "n_frames", 1)):
        im.seek(n)
        info["frames"].append({"duration": im.info.get("duration"), "loop": im.info.get("loop")})
        raw.write(im.convert("RGB").tobytes())
print(json.dumps(info))
)PY";

} // namespace

ReadBack readWithPillow(const QString& path) {
    ReadBack back;
    const QString raw = path + QStringLiteral(".rgb");
    const python::Result result = python::run(QString::fromLatin1(kReadFrames), {path, raw});
    if (result.exitCode != 0) {
        qWarning("Pillow could not read %s: %s", qPrintable(path), result.err.constData());
        return back;
    }
    const QJsonObject info = QJsonDocument::fromJson(result.out).object();
    back.format = info[QStringLiteral("format")].toString();
    const QJsonArray size = info[QStringLiteral("size")].toArray();
    back.size = QSize(size.at(0).toInt(), size.at(1).toInt());
    const QByteArray pixels = readBytes(raw);
    QFile::remove(raw);
    const qsizetype frameBytes = qsizetype(back.size.width()) * back.size.height() * 3;
    const QJsonArray frames = info[QStringLiteral("frames")].toArray();
    for (int n = 0; n < frames.size(); ++n) {
        const QJsonObject frame = frames.at(n).toObject();
        back.durations.append(frame[QStringLiteral("duration")].toInt(-1));
        back.loops.append(frame[QStringLiteral("loop")].toInt(-1));
        if (pixels.size() >= (n + 1) * frameBytes) {
            const QImage rgb(reinterpret_cast<const uchar*>(pixels.constData() + n * frameBytes), back.size.width(),
                             back.size.height(), back.size.width() * 3, QImage::Format_RGB888);
            back.frames.append(rgb.convertToFormat(QImage::Format_RGB32));
        }
    }
    return back;
}

QString firstDifference(const QImage& expected, const QImage& actual) {
    if (expected.size() != actual.size()) {
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y) & 0xFFFFFF;
            const QRgb a = actual.pixel(x, y) & 0xFFFFFF;
            if (e != a) {
                return QStringLiteral("(%1, %2) is #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(a, 6, 16, QLatin1Char('0'))
                    .arg(e, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}
