#pragma once

#include "core/result.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

// Saves a picture as PNG the way a project is saved: written beside the target and put in its place only when
// every write, the flush and the close succeeded, so a failure leaves the target as it was and no partial file.
class PictureWriter {
    Q_DECLARE_TR_FUNCTIONS(PictureWriter)

public:
    // A failure's message names the file and the reason.
    static Result<> savePng(const QImage& picture, const QString& path);
};
