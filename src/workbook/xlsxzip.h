#pragma once

#include "core/runtimeerror.h"
#include "workbook/spreadsheetdata.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <unzip.h>
#include <vector>
#include <zip.h>

// The zip archive of an .xlsx workbook, read and written in memory with minizip.
namespace workbook::detail {

RuntimeError damagedWorkbook(const QString& path, const QString& why);
RuntimeError workbookTooLarge(const QString& path, const QString& why);

// minizip reads and writes an archive held in a QByteArray through these callbacks.
struct MemoryStream {
    QByteArray* bytes = nullptr;
    ZPOS64_T position = 0;
    bool writable = false;
};
zlib_filefunc64_def memoryFunctions(MemoryStream& stream);

// An archive read from memory. Parts are named as in the archive; lookups by name ignore case.
class ZipArchive {
public:
    struct Entry {
        QByteArray name;
        unz_file_info64 info{};
        unz64_file_pos position{};
        QByteArray extra; // the central directory's extra field
        QByteArray comment;
    };

    // Errors name path: a broken archive is damaged, one with too many parts too large.
    ZipArchive(const QByteArray& bytes, const QString& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool contains(const QString& part) const { return byName_.contains(part.toLower()); }
    QStringList parts() const { return byName_.keys(); }
    // Every entry in the order of the central directory.
    const std::vector<Entry>& entries() const { return entries_; }
    QByteArray globalComment() const;

    // The whole part, uncompressed; an error when it is missing, damaged or beyond the bounds in
    // spreadsheetdata.h. Where two entries share a name, the later one.
    QByteArray read(const QString& part);
    QByteArray read(const Entry& entry);
    // The entry's data as stored (compressed), and the extra field of its local header.
    QByteArray readRaw(const Entry& entry, QByteArray& localExtra);

private:
    void openEntry(const Entry& entry, bool raw);

    QString path_;
    QByteArray bytes_;
    MemoryStream stream_;
    unzFile zip_ = nullptr;
    std::vector<Entry> entries_;
    QHash<QString, size_t> byName_;
    std::int64_t totalRead_ = 0;
};

// An archive built in memory, entry by entry.
class ZipBuilder {
public:
    explicit ZipBuilder(qsizetype expectedSize = 0);
    ~ZipBuilder();
    ZipBuilder(const ZipBuilder&) = delete;
    ZipBuilder& operator=(const ZipBuilder&) = delete;

    // The entry exactly as it was stored in another archive: its name, times, attributes, extra fields,
    // comment, method, data, checksum and sizes. False when minizip cannot write it so (an encrypted entry or
    // a compression it does not know).
    bool addRaw(const ZipArchive::Entry& entry, const QByteArray& raw, const QByteArray& localExtra);
    // New data for an entry, deflated, with the entry's name, attributes and comment and the current time.
    bool addDeflated(const ZipArchive::Entry& like, const QByteArray& data);
    // Closes the archive with the comment; empty when writing failed.
    QByteArray finish(const QByteArray& comment);

private:
    QByteArray bytes_;
    MemoryStream stream_;
    zipFile zip_ = nullptr;
};

} // namespace workbook::detail
