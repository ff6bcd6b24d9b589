#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// What a file was when the tool last read or wrote it: whether it was there, its size, its modification time
// and a hash of its bytes. Compared with the file as it is now, it tells whether someone else (another
// program, another window on the same project) changed the file since.
class FileIdentity {
public:
    // Nothing known: never differs from anything.
    FileIdentity() = default;
    // The file at path as it is now; a file that is not there (or cannot be read) is known as missing.
    static FileIdentity of(const QString& path);

    bool isKnown() const { return known_; }
    bool exists() const { return exists_; }

    // True when the file at path is there and is not what this identity says: what the file holds now would be
    // lost by writing over it. A file that has gone, or an identity that knows nothing, loses nothing.
    bool changedOnDisk(const QString& path) const;

    bool operator==(const FileIdentity& other) const = default;

    // As kept beside a recovery copy; an object that holds no identity reads as nothing known.
    QJsonObject toJson() const;
    static FileIdentity fromJson(const QJsonObject& object);

private:
    bool known_ = false;
    bool exists_ = false;
    qint64 size_ = 0;
    qint64 modifiedMs_ = 0;
    QByteArray hash_;
};
