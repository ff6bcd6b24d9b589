#include "project/fileidentity.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

FileIdentity FileIdentity::of(const QString& path) {
    FileIdentity identity;
    identity.known_ = true;
    const QFileInfo info(path);
    if (!info.isFile()) {
        return identity;
    }
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        return identity;
    }
    identity.exists_ = true;
    identity.size_ = info.size();
    identity.modifiedMs_ = info.lastModified().toMSecsSinceEpoch();
    identity.hash_ = hash.result();
    return identity;
}

bool FileIdentity::changedOnDisk(const QString& path) const {
    if (!known_) {
        return false;
    }
    const QFileInfo info(path);
    if (!info.isFile()) {
        return false;
    }
    // A different size or time needs no hash; the same ones may still hide new bytes written within the clock's
    // step.
    if (!exists_ || info.size() != size_ || info.lastModified().toMSecsSinceEpoch() != modifiedMs_) {
        return true;
    }
    const FileIdentity now = of(path);
    return now.exists_ && now != *this;
}

QJsonObject FileIdentity::toJson() const {
    if (!known_) {
        return {};
    }
    QJsonObject object;
    object[QStringLiteral("exists")] = exists_;
    if (exists_) {
        object[QStringLiteral("size")] = QString::number(size_);
        object[QStringLiteral("modified")] = QString::number(modifiedMs_);
        object[QStringLiteral("sha256")] = QString::fromLatin1(hash_.toHex());
    }
    return object;
}

FileIdentity FileIdentity::fromJson(const QJsonObject& object) {
    FileIdentity identity;
    if (!object.contains(QStringLiteral("exists"))) {
        return identity;
    }
    identity.known_ = true;
    identity.exists_ = object.value(QStringLiteral("exists")).toBool();
    if (identity.exists_) {
        identity.size_ = object.value(QStringLiteral("size")).toString().toLongLong();
        identity.modifiedMs_ = object.value(QStringLiteral("modified")).toString().toLongLong();
        identity.hash_ = QByteArray::fromHex(object.value(QStringLiteral("sha256")).toString().toLatin1());
    }
    return identity;
}
