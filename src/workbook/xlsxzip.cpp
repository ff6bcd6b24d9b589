#include "workbook/xlsxzip.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstring>

namespace workbook::detail {

RuntimeError damagedWorkbook(const QString& path, const QString& why) {
    return RuntimeError(QCoreApplication::translate("workbook", "The workbook \"%1\" is damaged or not a workbook of a "
                                                                "spreadsheet program: %2")
                            .arg(shownName(path), why));
}

RuntimeError workbookTooLarge(const QString& path, const QString& why) {
    return RuntimeError(
        QCoreApplication::translate("workbook", "The workbook \"%1\" is larger than this tool can open: %2")
            .arg(shownName(path), why));
}

namespace {

voidpf ZCALLBACK memoryOpen(voidpf opaque, const void*, int) {
    static_cast<MemoryStream*>(opaque)->position = 0;
    return opaque;
}

uLong ZCALLBACK memoryRead(voidpf, voidpf stream, void* buffer, uLong size) {
    auto* s = static_cast<MemoryStream*>(stream);
    const auto total = static_cast<ZPOS64_T>(s->bytes->size());
    const ZPOS64_T available = s->position < total ? total - s->position : 0;
    const auto count = static_cast<uLong>(std::min<ZPOS64_T>(size, available));
    std::memcpy(buffer, s->bytes->constData() + s->position, count);
    s->position += count;
    return count;
}

// Writes at the position, over what is there and past the end; minizip seeks back to fill in local headers.
uLong ZCALLBACK memoryWrite(voidpf, voidpf stream, const void* buffer, uLong size) {
    auto* s = static_cast<MemoryStream*>(stream);
    if (!s->writable || size == 0) {
        return 0;
    }
    const ZPOS64_T end = s->position + size;
    if (end > static_cast<ZPOS64_T>(kMaxFileBytes) * 2) {
        return 0;
    }
    if (end > static_cast<ZPOS64_T>(s->bytes->size())) {
        s->bytes->resize(static_cast<qsizetype>(end));
    }
    std::memcpy(s->bytes->data() + s->position, buffer, size);
    s->position = end;
    return size;
}

ZPOS64_T ZCALLBACK memoryTell(voidpf, voidpf stream) {
    return static_cast<MemoryStream*>(stream)->position;
}

long ZCALLBACK memorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* s = static_cast<MemoryStream*>(stream);
    const auto total = static_cast<ZPOS64_T>(s->bytes->size());
    ZPOS64_T base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_CUR:
        base = s->position;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        base = total;
        break;
    default:
        break;
    }
    if (offset > total || base > total - offset) {
        return -1;
    }
    s->position = base + offset;
    return 0;
}

int ZCALLBACK memoryClose(voidpf, voidpf) {
    return 0;
}

int ZCALLBACK memoryError(voidpf, voidpf) {
    return 0;
}

// The date and time now as a zip entry holds them.
uLong dosTimeNow() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    const int year = std::clamp(d.year(), 1980, 2107) - 1980;
    return static_cast<uLong>((year << 25) | (d.month() << 21) | (d.day() << 16) | (t.hour() << 11) |
                              (t.minute() << 5) | (t.second() / 2));
}

// An extra field without its zip64 blocks, which minizip writes itself where an entry needs one. A field whose
// blocks do not add up is kept from there on as it is.
QByteArray withoutZip64(const QByteArray& extra) {
    QByteArray kept;
    qsizetype at = 0;
    while (at + 4 <= extra.size()) {
        const auto byte = [&](qsizetype i) { return static_cast<unsigned>(static_cast<unsigned char>(extra[i])); };
        const unsigned id = byte(at) | (byte(at + 1) << 8);
        const qsizetype length = 4 + qsizetype(byte(at + 2) | (byte(at + 3) << 8));
        if (at + length > extra.size()) {
            break;
        }
        if (id != 0x0001) {
            kept += extra.mid(at, length);
        }
        at += length;
    }
    return kept + extra.mid(at);
}

// A comment as minizip takes it: up to its first NUL.
QByteArray asCString(const QByteArray& text) {
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text : text.left(nul);
}

// The data into the entry open in zip, a megabyte at a time since a write takes an unsigned length.
bool writeInFile(zipFile zip, const QByteArray& data) {
    for (qsizetype done = 0; done < data.size();) {
        const auto length = static_cast<unsigned>(std::min<qsizetype>(data.size() - done, 1 << 20));
        if (zipWriteInFileInZip(zip, data.constData() + done, length) != ZIP_OK) {
            return false;
        }
        done += length;
    }
    return true;
}

} // namespace

zlib_filefunc64_def memoryFunctions(MemoryStream& stream) {
    zlib_filefunc64_def io{};
    io.zopen64_file = memoryOpen;
    io.zread_file = memoryRead;
    io.zwrite_file = memoryWrite;
    io.ztell64_file = memoryTell;
    io.zseek64_file = memorySeek;
    io.zclose_file = memoryClose;
    io.zerror_file = memoryError;
    io.opaque = &stream;
    return io;
}

// ZipArchive ---------------------------------------------------------------------------------------------------

ZipArchive::ZipArchive(const QByteArray& bytes, const QString& path) : path_(path), bytes_(bytes) {
    stream_.bytes = &bytes_;
    zlib_filefunc64_def io = memoryFunctions(stream_);
    zip_ = unzOpen2_64("workbook", &io);
    if (!zip_) {
        throw damagedWorkbook(path,
                              QCoreApplication::translate("workbook", "its zip archive is incomplete or broken."));
    }
    try {
        const auto broken = [&] {
            return damagedWorkbook(path, QCoreApplication::translate("workbook", "the list of its parts is broken."));
        };
        for (int rc = unzGoToFirstFile(zip_); rc != UNZ_END_OF_LIST_OF_FILE; rc = unzGoToNextFile(zip_)) {
            if (rc != UNZ_OK) {
                throw broken();
            }
            if (entries_.size() >= size_t(kMaxZipEntries)) {
                throw workbookTooLarge(
                    path, QCoreApplication::translate("workbook", "it has more than %1 parts.").arg(kMaxZipEntries));
            }
            Entry entry;
            if (unzGetCurrentFileInfo64(zip_, &entry.info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
                throw broken();
            }
            // The three lengths are 16-bit fields of the directory, so these stay small.
            QByteArray name(static_cast<qsizetype>(entry.info.size_filename) + 1, '\0');
            entry.extra.resize(static_cast<qsizetype>(entry.info.size_file_extra));
            entry.comment.resize(static_cast<qsizetype>(entry.info.size_file_comment));
            if (unzGetCurrentFileInfo64(zip_, &entry.info, name.data(), static_cast<uLong>(name.size()),
                                        entry.extra.data(), static_cast<uLong>(entry.extra.size()),
                                        entry.comment.data(), static_cast<uLong>(entry.comment.size())) != UNZ_OK ||
                unzGetFilePos64(zip_, &entry.position) != UNZ_OK) {
                throw broken();
            }
            entry.name = QByteArray(name.constData(), static_cast<qsizetype>(strnlen(name.constData(), name.size())));
            byName_.insert(QString::fromUtf8(entry.name).toLower(), entries_.size());
            entries_.push_back(std::move(entry));
        }
    } catch (...) {
        unzClose(zip_);
        throw;
    }
}

ZipArchive::~ZipArchive() {
    unzClose(zip_);
}

QByteArray ZipArchive::globalComment() const {
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(zip_, &info) != UNZ_OK || info.size_comment == 0) {
        return QByteArray();
    }
    QByteArray comment(static_cast<qsizetype>(info.size_comment), '\0');
    const int got = unzGetGlobalComment(zip_, comment.data(), static_cast<uLong>(comment.size()));
    comment.truncate(std::max(got, 0));
    return comment;
}

void ZipArchive::openEntry(const Entry& entry, bool raw) {
    auto position = entry.position;
    int method = 0;
    int level = 0;
    if (unzGoToFilePos64(zip_, &position) != UNZ_OK ||
        unzOpenCurrentFile2(zip_, &method, &level, raw ? 1 : 0) != UNZ_OK) {
        throw damagedWorkbook(
            path_,
            QCoreApplication::translate("workbook", "the part %1 cannot be read.").arg(QString::fromUtf8(entry.name)));
    }
}

QByteArray ZipArchive::read(const QString& part) {
    const auto it = byName_.constFind(part.toLower());
    if (it == byName_.constEnd()) {
        throw damagedWorkbook(path_, QCoreApplication::translate("workbook", "the part %1 is missing.").arg(part));
    }
    return read(entries_[it.value()]);
}

QByteArray ZipArchive::read(const Entry& entry) {
    const QString part = QString::fromUtf8(entry.name);
    if (entry.info.flag & 1) {
        throw damagedWorkbook(path_, QCoreApplication::translate("workbook", "the part %1 is encrypted.").arg(part));
    }
    if (entry.info.compression_method != 0 && entry.info.compression_method != Z_DEFLATED) {
        throw damagedWorkbook(
            path_,
            QCoreApplication::translate("workbook", "the part %1 uses a compression this tool cannot read.").arg(part));
    }
    const auto tooLarge = [&] {
        return workbookTooLarge(path_, QCoreApplication::translate("workbook", "the part %1 holds more than %2 MB.")
                                           .arg(part)
                                           .arg(kMaxPartBytes >> 20));
    };
    const auto declared =
        static_cast<std::int64_t>(std::min<ZPOS64_T>(entry.info.uncompressed_size, kMaxPartBytes + 1));
    if (declared > kMaxPartBytes || totalRead_ + declared > kMaxTotalBytes) {
        throw tooLarge();
    }
    openEntry(entry, false);
    QByteArray data;
    data.reserve(static_cast<qsizetype>(declared));
    char buffer[1 << 16];
    int rc = 0;
    while ((rc = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0) {
        // minizip stops at the declared size; this guards the bound whatever the header says.
        if (data.size() + rc > kMaxPartBytes) {
            unzCloseCurrentFile(zip_);
            throw tooLarge();
        }
        data.append(buffer, rc);
    }
    const int closed = unzCloseCurrentFile(zip_);
    if (rc < 0 || closed != UNZ_OK) {
        throw damagedWorkbook(
            path_, QCoreApplication::translate("workbook", "the part %1 is truncated or corrupt.").arg(part));
    }
    totalRead_ += data.size();
    return data;
}

QByteArray ZipArchive::readRaw(const Entry& entry, QByteArray& localExtra) {
    openEntry(entry, true);
    const int extraLength = unzGetLocalExtrafield(zip_, nullptr, 0);
    localExtra.resize(std::max(extraLength, 0));
    if (extraLength > 0) {
        unzGetLocalExtrafield(zip_, localExtra.data(), static_cast<unsigned>(extraLength));
    }
    // The stored data lies within the archive, which is bounded, so its size is too.
    const auto stored = static_cast<qsizetype>(std::min<ZPOS64_T>(entry.info.compressed_size, bytes_.size()));
    QByteArray data;
    data.reserve(stored);
    char buffer[1 << 16];
    int rc = 0;
    while ((rc = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0) {
        data.append(buffer, rc);
    }
    unzCloseCurrentFile(zip_);
    if (rc < 0 || static_cast<ZPOS64_T>(data.size()) != entry.info.compressed_size) {
        throw damagedWorkbook(path_, QCoreApplication::translate("workbook", "the part %1 is truncated or corrupt.")
                                         .arg(QString::fromUtf8(entry.name)));
    }
    return data;
}

// ZipBuilder ---------------------------------------------------------------------------------------------------

ZipBuilder::ZipBuilder(qsizetype expectedSize) {
    bytes_.reserve(expectedSize);
    stream_.bytes = &bytes_;
    stream_.writable = true;
    zlib_filefunc64_def io = memoryFunctions(stream_);
    zip_ = zipOpen2_64("workbook", APPEND_STATUS_CREATE, nullptr, &io);
}

ZipBuilder::~ZipBuilder() {
    if (zip_) {
        zipClose(zip_, nullptr);
    }
}

bool ZipBuilder::addRaw(const ZipArchive::Entry& entry, const QByteArray& raw, const QByteArray& localExtra) {
    const auto method = static_cast<int>(entry.info.compression_method);
    if (!zip_ || (entry.info.flag & 1) || (method != 0 && method != Z_DEFLATED)) {
        return false;
    }
    zip_fileinfo info{};
    info.dosDate = entry.info.dosDate;
    info.internal_fa = entry.info.internal_fa;
    info.external_fa = entry.info.external_fa;
    // minizip adds the bits of the compression option from the level; the data descriptor bit is left out,
    // since the sizes go into the local header.
    static constexpr int levelForOption[] = {Z_DEFAULT_COMPRESSION, 9, 2, 1};
    const int level = levelForOption[(entry.info.flag >> 1) & 3];
    const uLong flags = entry.info.flag & ~uLong(0x1 | 0x6 | 0x8);
    const QByteArray local = withoutZip64(localExtra);
    const QByteArray central = withoutZip64(entry.extra);
    const bool zip64 = entry.info.uncompressed_size >= 0xffffffffu || entry.info.compressed_size >= 0xffffffffu;
    const QByteArray comment = asCString(entry.comment);
    if (zipOpenNewFileInZip4_64(zip_, entry.name.constData(), &info, local.constData(), static_cast<uInt>(local.size()),
                                central.constData(), static_cast<uInt>(central.size()),
                                comment.isEmpty() ? nullptr : comment.constData(), method, level, 1, -MAX_WBITS,
                                DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, entry.info.version, flags,
                                zip64 ? 1 : 0) != ZIP_OK) {
        return false;
    }
    const bool ok = writeInFile(zip_, raw);
    return zipCloseFileInZipRaw64(zip_, entry.info.uncompressed_size, entry.info.crc) == ZIP_OK && ok;
}

bool ZipBuilder::addDeflated(const ZipArchive::Entry& like, const QByteArray& data) {
    if (!zip_) {
        return false;
    }
    zip_fileinfo info{};
    info.dosDate = dosTimeNow();
    info.internal_fa = like.info.internal_fa;
    info.external_fa = like.info.external_fa;
    const uLong flags = like.info.flag & 0x800; // names in UTF-8
    const QByteArray comment = asCString(like.comment);
    if (zipOpenNewFileInZip4_64(zip_, like.name.constData(), &info, nullptr, 0, nullptr, 0,
                                comment.isEmpty() ? nullptr : comment.constData(), Z_DEFLATED, Z_BEST_SPEED, 0,
                                -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, like.info.version, flags,
                                0) != ZIP_OK) {
        return false;
    }
    const bool ok = writeInFile(zip_, data);
    return zipCloseFileInZip(zip_) == ZIP_OK && ok;
}

QByteArray ZipBuilder::finish(const QByteArray& comment) {
    if (!zip_) {
        return QByteArray();
    }
    const QByteArray text = asCString(comment);
    const int closed = zipClose(zip_, text.isEmpty() ? nullptr : text.constData());
    zip_ = nullptr;
    if (closed != ZIP_OK) {
        return QByteArray();
    }
    return bytes_;
}

} // namespace workbook::detail
