#include "workbook/xlsxreader.h"

#include "core/runtimeerror.h"
#include "workbook/xlsxsheetscanner.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <unzip.h>

#include <cctype>
#include <cstring>

namespace xl::detail {

namespace {

RuntimeError damaged(const QString& path, const QString& why) {
    return RuntimeError(RuntimeError::Component, QStringLiteral("The workbook \"%1\" is damaged or not a workbook of a "
                                                                "spreadsheet program: %2")
                                                     .arg(shownName(path), why));
}

RuntimeError tooLarge(const QString& path, const QString& why) {
    return RuntimeError(
        RuntimeError::Component,
        QStringLiteral("The workbook \"%1\" is larger than this tool can open: %2").arg(shownName(path), why));
}

// minizip reads the archive from memory through these callbacks.
struct MemoryStream {
    const QByteArray* bytes = nullptr;
    ZPOS64_T position = 0;
};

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

uLong ZCALLBACK memoryWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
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

// Owns an open archive, so that it is closed also when reading its list of parts fails part way.
struct ZipHandle {
    unzFile zip = nullptr;
    ZipHandle() = default;
    ZipHandle(const ZipHandle&) = delete;
    ZipHandle& operator=(const ZipHandle&) = delete;
    ~ZipHandle() {
        if (zip) {
            unzClose(zip);
        }
    }
};

class ZipArchive {
public:
    ZipArchive(const QByteArray& bytes, const QString& path) : path_(path) {
        stream_.bytes = &bytes;
        zlib_filefunc64_def io{};
        io.zopen64_file = memoryOpen;
        io.zread_file = memoryRead;
        io.zwrite_file = memoryWrite;
        io.ztell64_file = memoryTell;
        io.zseek64_file = memorySeek;
        io.zclose_file = memoryClose;
        io.zerror_file = memoryError;
        io.opaque = &stream_;
        handle_.zip = unzOpen2_64("workbook", &io);
        zip_ = handle_.zip;
        if (!zip_) {
            throw damaged(path, QStringLiteral("its zip archive is incomplete or broken."));
        }
        int entries = 0;
        for (int rc = unzGoToFirstFile(zip_); rc != UNZ_END_OF_LIST_OF_FILE; rc = unzGoToNextFile(zip_)) {
            if (rc != UNZ_OK) {
                throw damaged(path, QStringLiteral("the list of its parts is broken."));
            }
            if (++entries > kMaxZipEntries) {
                throw tooLarge(path, QStringLiteral("it has more than %1 parts.").arg(kMaxZipEntries));
            }
            char name[1024];
            unz_file_info64 info{};
            if (unzGetCurrentFileInfo64(zip_, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
                throw damaged(path, QStringLiteral("the list of its parts is broken."));
            }
            Entry entry;
            entry.info = info;
            if (unzGetFilePos64(zip_, &entry.position) != UNZ_OK) {
                throw damaged(path, QStringLiteral("the list of its parts is broken."));
            }
            const auto length = static_cast<qsizetype>(strnlen(name, sizeof name));
            entries_.insert(QString::fromUtf8(name, length).toLower(), entry);
        }
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool contains(const QString& part) const { return entries_.contains(part.toLower()); }
    QStringList parts() const { return entries_.keys(); }

    // The whole part, uncompressed; an error when it is missing (unless optional), damaged or too large.
    QByteArray read(const QString& part) {
        const auto it = entries_.constFind(part.toLower());
        if (it == entries_.constEnd()) {
            throw damaged(path_, QStringLiteral("the part %1 is missing.").arg(part));
        }
        const Entry& entry = it.value();
        if (entry.info.flag & 1) {
            throw damaged(path_, QStringLiteral("the part %1 is encrypted.").arg(part));
        }
        if (entry.info.compression_method != 0 && entry.info.compression_method != Z_DEFLATED) {
            throw damaged(path_, QStringLiteral("the part %1 uses a compression this tool cannot read.").arg(part));
        }
        const auto declared =
            static_cast<std::int64_t>(std::min<ZPOS64_T>(entry.info.uncompressed_size, kMaxPartBytes + 1));
        if (declared > kMaxPartBytes || totalRead_ + declared > kMaxTotalBytes) {
            throw tooLarge(path_,
                           QStringLiteral("the part %1 holds more than %2 MB.").arg(part).arg(kMaxPartBytes >> 20));
        }
        auto position = entry.position;
        if (unzGoToFilePos64(zip_, &position) != UNZ_OK || unzOpenCurrentFile(zip_) != UNZ_OK) {
            throw damaged(path_, QStringLiteral("the part %1 cannot be read.").arg(part));
        }
        QByteArray data;
        data.reserve(static_cast<qsizetype>(declared));
        char buffer[1 << 16];
        int rc = 0;
        while ((rc = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0) {
            // minizip stops at the declared size; this guards the bound whatever the header says.
            if (data.size() + rc > kMaxPartBytes) {
                unzCloseCurrentFile(zip_);
                throw tooLarge(path_,
                               QStringLiteral("the part %1 holds more than %2 MB.").arg(part).arg(kMaxPartBytes >> 20));
            }
            data.append(buffer, rc);
        }
        const int closed = unzCloseCurrentFile(zip_);
        if (rc < 0 || closed != UNZ_OK) {
            throw damaged(path_, QStringLiteral("the part %1 is truncated or corrupt.").arg(part));
        }
        totalRead_ += data.size();
        return data;
    }

private:
    struct Entry {
        unz_file_info64 info;
        unz64_file_pos position;
    };
    QString path_;
    MemoryStream stream_;
    ZipHandle handle_;
    unzFile zip_ = nullptr;
    QHash<QString, Entry> entries_;
    std::int64_t totalRead_ = 0;
};

// Reads the XML of one part and reports where it is broken.
class PartReader : public QXmlStreamReader {
public:
    PartReader(const QByteArray& xml, const QString& part, const QString& path)
        : QXmlStreamReader(xml), part_(part), path_(path) {}

    // Next token; a DTD is refused, since no part of a workbook has one.
    TokenType next() {
        const TokenType token = readNext();
        if (token == DTD) {
            throw damaged(path_, QStringLiteral("the part %1 holds a document type declaration.").arg(part_));
        }
        if (token == Invalid) {
            fail();
        }
        return token;
    }
    [[noreturn]] void fail() const {
        throw damaged(path_, QStringLiteral("the part %1 is not well-formed XML (line %2: %3).")
                                 .arg(part_)
                                 .arg(lineNumber())
                                 .arg(errorString()));
    }
    // The text of the current element, its children's text included.
    QString elementText() {
        const QString text = readElementText(IncludeChildElements);
        if (hasError()) {
            fail();
        }
        return text;
    }
    void skip() {
        skipCurrentElement();
        if (hasError()) {
            fail();
        }
    }
    QStringView attribute(const char* name) const { return attributes().value(QLatin1StringView(name)); }
    // The relationship id of the current element, whatever prefix its namespace has.
    QString relationshipId() const {
        for (const auto& a : attributes()) {
            if (a.name() == u"id" && !a.namespaceUri().isEmpty()) {
                return a.value().toString();
            }
        }
        return QString();
    }

private:
    QString part_;
    QString path_;
};

// Texts in a workbook write characters that XML cannot hold as _xHHHH_.
QString unescapeOoxml(QString text) {
    if (!text.contains(QLatin1String("_x"))) {
        return text;
    }
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t code = 0;
        if (ooxmlEscapeAt(text, i, code)) {
            out += QChar(code);
            i += 6;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The text of a shared string item or an inline string: its plain text or its runs, without phonetic hints.
QString richText(PartReader& xml) {
    QString text;
    const QString element = xml.name().toString();
    while (!xml.atEnd()) {
        const auto token = xml.next();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"t") {
                text += xml.elementText();
            } else if (xml.name() == u"rPh" || xml.name() == u"phoneticPr") {
                xml.skip();
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == element) {
            break;
        }
    }
    return unescapeOoxml(text);
}

struct Relationship {
    QString target; // part name inside the archive
    QString type;
};

// Part names are relative to the folder of the part the relationships belong to, or absolute from the root.
QString resolvePart(const QString& base, const QString& target) {
    QString joined = target.startsWith(QLatin1Char('/')) ? target.mid(1) : base + target;
    QStringList parts;
    for (const QString& piece : joined.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("..")) {
            if (!parts.isEmpty()) {
                parts.removeLast();
            }
        } else if (piece != QLatin1String(".")) {
            parts << piece;
        }
    }
    return parts.join(QLatin1Char('/'));
}

QString folderOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

QString relationshipsOf(const QString& part) {
    return folderOf(part) + QLatin1String("_rels/") + part.mid(part.lastIndexOf(QLatin1Char('/')) + 1) +
           QLatin1String(".rels");
}

QHash<QString, Relationship> readRelationships(ZipArchive& zip, const QString& part, const QString& path) {
    QHash<QString, Relationship> relationships;
    const QString relsPart = relationshipsOf(part);
    if (!zip.contains(relsPart)) {
        return relationships;
    }
    PartReader xml(zip.read(relsPart), relsPart, path);
    while (!xml.atEnd()) {
        if (xml.next() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
            if (xml.attribute("TargetMode") == u"External") {
                continue;
            }
            relationships.insert(xml.attribute("Id").toString(),
                                 Relationship{resolvePart(folderOf(part), xml.attribute("Target").toString()),
                                              xml.attribute("Type").toString()});
        }
    }
    return relationships;
}

QString findByType(const QHash<QString, Relationship>& relationships, QLatin1String typeEnd) {
    for (const auto& r : relationships) {
        if (r.type.endsWith(typeEnd)) {
            return r.target;
        }
    }
    return QString();
}

class BookReader {
public:
    BookReader(const QByteArray& bytes, const QString& path, SheetParser parser)
        : zip_(bytes, path), path_(path), parser_(parser) {}

    BookData read() {
        // The package relationships name the workbook part; xl/workbook.xml is where every program puts it.
        QString workbookPart = findByType(readRelationships(zip_, QString(), path_), QLatin1String("/officeDocument"));
        if (workbookPart.isEmpty() || !zip_.contains(workbookPart)) {
            workbookPart = QStringLiteral("xl/workbook.xml");
        }
        if (!zip_.contains(workbookPart)) {
            throw damaged(path_, QStringLiteral("it is a zip file with no workbook in it."));
        }
        const auto relationships = readRelationships(zip_, workbookPart, path_);

        struct SheetEntry {
            QString name;
            QString id;
        };
        std::vector<SheetEntry> listed;
        {
            PartReader xml(zip_.read(workbookPart), workbookPart, path_);
            while (!xml.atEnd()) {
                if (xml.next() == QXmlStreamReader::StartElement && xml.name() == u"sheet") {
                    if (static_cast<int>(listed.size()) >= kMaxSheets) {
                        throw tooLarge(path_, QStringLiteral("it has more than %1 sheets.").arg(kMaxSheets));
                    }
                    listed.push_back({xml.attribute("name").toString(), xml.relationshipId()});
                }
            }
        }

        const QString sharedPart = findByType(relationships, QLatin1String("/sharedStrings"));
        if (!sharedPart.isEmpty() && zip_.contains(sharedPart)) {
            readSharedStrings(sharedPart);
        }

        BookData book;
        book.format = Format::Xlsx;
        for (const auto& entry : listed) {
            const auto r = relationships.constFind(entry.id);
            if (r == relationships.constEnd()) {
                throw damaged(path_, QStringLiteral("the sheet \"%1\" has no part.").arg(entry.name));
            }
            if (!r->type.endsWith(QLatin1String("/worksheet"))) {
                continue; // a chart sheet or another kind of sheet holds no cells
            }
            book.sheets.push_back(SheetData{entry.name, readSheet(r->target)});
        }
        if (book.sheets.empty()) {
            throw damaged(path_, QStringLiteral("it holds no worksheet."));
        }
        return book;
    }

private:
    void readSharedStrings(const QString& part) {
        PartReader xml(zip_.read(part), part, path_);
        while (!xml.atEnd()) {
            if (xml.next() == QXmlStreamReader::StartElement && xml.name() == u"si") {
                if (static_cast<std::int64_t>(shared_.size()) >= kMaxCells) {
                    throw tooLarge(path_, QStringLiteral("it holds more than %1 texts.").arg(kMaxCells));
                }
                QString text = richText(xml);
                checkLength(text, QStringLiteral("a shared text"));
                shared_.push_back(std::move(text));
            }
        }
    }

    void checkLength(const QString& text, const QString& where) const {
        if (text.size() > kMaxTextLength) {
            throw tooLarge(path_, QStringLiteral("%1 is longer than %2 characters.").arg(where).arg(kMaxTextLength));
        }
    }

    CellMap readSheet(const QString& part) {
        const QByteArray bytes = zip_.read(part);
        if (parser_ == SheetParser::Fast) {
            SheetScan scan;
            if (scanSheetData(bytes, shared_, kMaxCells - cellCount_, scan) && restIsWellFormed(bytes, scan)) {
                cellCount_ += static_cast<std::int64_t>(scan.cells.size());
                return CellMap::fromUnsorted(std::move(scan.cells));
            }
        }
        return readSheetReference(bytes, part);
    }

    // The part without its sheetData element must be well-formed XML with no other sheetData, and declare
    // every prefix the scanner met.
    static bool restIsWellFormed(const QByteArray& bytes, const SheetScan& scan) {
        QXmlStreamReader xml(bytes.left(scan.elementBegin) + bytes.mid(scan.elementEnd));
        QSet<QByteArray> declared{QByteArrayLiteral("xml")};
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::DTD ||
                (token == QXmlStreamReader::StartElement && xml.name() == u"sheetData")) {
                return false;
            }
            if (token == QXmlStreamReader::StartElement) {
                for (const auto& d : xml.namespaceDeclarations()) {
                    declared.insert(d.prefix().toUtf8());
                }
            }
        }
        if (xml.hasError()) {
            return false;
        }
        for (const QByteArray& prefix : scan.prefixes) {
            if (!declared.contains(prefix)) {
                return false;
            }
        }
        return true;
    }

    CellMap readSheetReference(const QByteArray& bytes, const QString& part) {
        PartReader xml(bytes, part, path_);
        std::vector<CellMap::Placed> cells;
        int row = 0;
        int column = 0;
        bool inData = false;
        while (!xml.atEnd()) {
            const auto token = xml.next();
            if (token == QXmlStreamReader::EndElement && xml.name() == u"sheetData") {
                inData = false;
            }
            if (token != QXmlStreamReader::StartElement) {
                continue;
            }
            const QStringView name = xml.name();
            if (name == u"sheetData") {
                inData = true;
            } else if (inData && name == u"row") {
                const QStringView r = xml.attribute("r");
                bool ok = true;
                const int number = r.isEmpty() ? row + 1 : r.toInt(&ok);
                if (!ok || number < 1 || number > kMaxRow) {
                    throw damaged(path_, QStringLiteral("%1 has a row numbered \"%2\", outside the sheet.")
                                             .arg(part, r.isEmpty() ? QString::number(number) : r.toString()));
                }
                row = number;
                column = 0;
            } else if (inData && name == u"c") {
                readCell(xml, part, row, column, cells);
            }
        }
        return CellMap::fromUnsorted(std::move(cells));
    }

    void readCell(PartReader& xml, const QString& part, int& row, int& column, std::vector<CellMap::Placed>& cells) {
        const QString ref = xml.attribute("r").toString();
        const QString type = xml.attribute("t").toString();
        if (ref.isEmpty()) {
            row = std::max(row, 1);
            ++column;
            if (column > kMaxColumn) {
                throw damaged(path_, QStringLiteral("%1 has a row with more than %2 cells.").arg(part).arg(kMaxColumn));
            }
        } else if (!parseCellReference(QStringView(ref), row, column)) {
            throw damaged(path_, QStringLiteral("%1 has the cell reference \"%2\", outside the sheet.").arg(part, ref));
        }

        QString v;
        QString inlineText;
        bool hasV = false;
        bool hasInline = false;
        while (!xml.atEnd()) {
            const auto token = xml.next();
            if (token == QXmlStreamReader::EndElement && xml.name() == u"c") {
                break;
            }
            if (token != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == u"v") {
                v = xml.elementText();
                hasV = true;
            } else if (xml.name() == u"is") {
                inlineText = richText(xml);
                hasInline = true;
            } else {
                xml.skip(); // the formula and anything else: only the value is kept
            }
        }

        const QString where =
            QStringLiteral("the cell %1 of %2").arg(ref.isEmpty() ? QStringLiteral("#%1").arg(column) : ref, part);
        Value value;
        if (type == u"s") {
            bool ok = false;
            const qulonglong index = QStringView(v).trimmed().toULongLong(&ok);
            if (!ok || index >= shared_.size()) {
                throw damaged(path_,
                              QStringLiteral("%1 names the shared text %2, which does not exist.").arg(where, v));
            }
            value = Value(shared_[index]);
        } else if (type == u"inlineStr") {
            value = Value(hasInline ? inlineText : unescapeOoxml(v));
        } else if (type == u"b") {
            value =
                Value(std::int32_t(QStringView(v).trimmed() == u"1" || QStringView(v).trimmed() == u"true" ? 1 : 0));
        } else if (type == u"str" || type == u"e" || type == u"d") {
            value = Value(unescapeOoxml(v));
        } else if (hasV && !QStringView(v).trimmed().isEmpty()) { // empty: a formula never calculated
            double number = 0;
            if (!parseDecimal(QStringView(v).trimmed(), number)) {
                throw damaged(path_, QStringLiteral("%1 holds \"%2\", which is not a number.").arg(where, v.left(40)));
            }
            value = Value::fromDouble(number);
        } else if (hasV) {
        } else if (hasInline) {
            value = Value(inlineText);
        }
        if (value.isEmpty()) {
            return;
        }
        checkLength(value.text(), where);
        if (++cellCount_ > kMaxCells) {
            throw tooLarge(path_, QStringLiteral("it holds more than %1 cells.").arg(kMaxCells));
        }
        cells.push_back({row, column, std::move(value)});
    }

    ZipArchive zip_;
    QString path_;
    SheetParser parser_;
    std::vector<QString> shared_;
    std::int64_t cellCount_ = 0;
};

} // namespace

bool isCompleteXlsx(const QByteArray& bytes, const std::vector<std::int64_t>& cellsPerSheet) {
    try {
        ZipArchive zip(bytes, QString());
        size_t sheetsSeen = 0;
        for (const QString& part : zip.parts()) {
            const QByteArray data = zip.read(part).trimmed();
            if (!part.endsWith(QLatin1String(".xml")) && !part.endsWith(QLatin1String(".rels"))) {
                continue;
            }
            qsizetype open = data.indexOf('<');
            while (open >= 0 && open + 1 < data.size() && (data[open + 1] == '?' || data[open + 1] == '!')) {
                open = data.indexOf('<', open + 1);
            }
            if (open < 0) {
                return false;
            }
            qsizetype nameEnd = open + 1;
            while (nameEnd < data.size() && !std::isspace(static_cast<unsigned char>(data[nameEnd])) &&
                   data[nameEnd] != '>' && data[nameEnd] != '/') {
                ++nameEnd;
            }
            const QByteArray root = data.mid(open + 1, nameEnd - open - 1);
            if (!data.endsWith("</" + root + ">") && !data.endsWith("/>")) {
                return false;
            }
            if (part.startsWith(QLatin1String("xl/worksheets/sheet"))) {
                bool ok = false;
                const size_t number = part.mid(19).chopped(4).toUInt(&ok);
                if (!ok || number < 1 || number > cellsPerSheet.size() ||
                    data.count("<c ") != cellsPerSheet[number - 1]) {
                    return false;
                }
                ++sheetsSeen;
            }
        }
        return sheetsSeen == cellsPerSheet.size();
    } catch (const RuntimeError&) {
        return false;
    }
}

BookData readXlsx(const QByteArray& bytes, const QString& path, SheetParser parser) {
    return BookReader(bytes, path, parser).read();
}

} // namespace xl::detail
