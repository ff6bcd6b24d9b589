#include "export/picturewriter.h"

#include "core/savefilecommit.h"

#include <QDir>
#include <QSaveFile>

Result<> PictureWriter::savePng(const QImage& picture, const QString& path) {
    const auto fail = [&](const QString& why) {
        return Failure{tr("The picture \"%1\" could not be written: %2").arg(QDir::toNativeSeparators(path), why)};
    };
    if (picture.isNull()) {
        return fail(tr("there is no picture to write."));
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return fail(out.errorString());
    }
    errno = 0;
    if (!picture.save(&out, "PNG")) {
        const QString why =
            out.error() != QFileDevice::NoError ? savefile::writeFailure(out) : tr("the PNG encoder failed.");
        out.cancelWriting();
        return fail(why);
    }
    QString why;
    if (!savefile::commit(out, why)) {
        return fail(why);
    }
    return {};
}
