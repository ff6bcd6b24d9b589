#pragma once

#include <QString>
#include <QStringView>

// Converts text in the VNI legacy encoding (quoted as the Windows-1252 characters its bytes give) to
// Unicode Vietnamese in NFC: "Ñang taûi chöông trình..." becomes "Đang tải chương trình...".
// Plain ASCII passes through unchanged, so every caption can go through it where it is shown.
QString vni(QStringView text);
