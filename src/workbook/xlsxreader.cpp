#include "workbook/xlsxreader.h"

#include "core/runtimeerror.h"
#include "workbook/xlsxsheetscanner.h"
#include "workbook/xlsxzip.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <cctype>
#include <cstring>

namespace workbook::detail {

namespace {

RuntimeError damaged(const QString& path, const QString& why) {
    return damagedWorkbook(path, why);
}

RuntimeError tooLarge(const QString& path, const QString& why) {
    return workbookTooLarge(path, why);
}

// Reads the XML of one part and reports where it is broken.
class PartReader : public QXmlStreamReader {
public:
    PartReader(const QByteArray& xml, const QString& part, const QString& path)
        : QXmlStreamReader(xml), part_(part), path_(path) {}

    // Next token; a DTD is refused, since no part of a workbook has one.
    TokenType next() {
        const TokenType token = readNext();
        if (token == DTD) {
            throw damaged(
                path_,
                QCoreApplication::translate("workbook", "the part %1 holds a document type declaration.").arg(part_));
        }
        if (token == Invalid) {
            fail();
        }
        return token;
    }
    [[noreturn]] void fail() const {
        throw damaged(path_,
                      QCoreApplication::translate("workbook", "the part %1 is not well-formed XML (line %2: %3).")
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

void checkTextLength(const QString& path, const QString& text, const QString& where) {
    if (text.size() > kMaxTextLength) {
        throw tooLarge(
            path,
            QCoreApplication::translate("workbook", "%1 is longer than %2 characters.").arg(where).arg(kMaxTextLength));
    }
}

// Reads the cells of worksheet parts, counting them over all the sheets of one workbook.
class SheetReader {
public:
    SheetReader(const std::vector<QString>& shared, const QString& path, SheetParser parser)
        : shared_(shared), path_(path), parser_(parser) {}

    // The workbook asks for every formula to be computed when it is opened (calcPr fullCalcOnLoad).
    bool formulasUncomputed = false;

    CellMap read(const QByteArray& bytes, const QString& part) {
        if (parser_ == SheetParser::Fast) {
            SheetScan scan;
            scan.formulaTextsUncomputed = formulasUncomputed;
            if (scanSheetData(bytes, shared_, kMaxCells - cellCount_, scan) && restIsWellFormed(bytes, scan)) {
                cellCount_ += static_cast<std::int64_t>(scan.cells.size());
                return CellMap::fromUnsorted(std::move(scan.cells));
            }
        }
        return readSheetReference(bytes, part);
    }

private:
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
                    throw damaged(path_, QCoreApplication::translate("workbook",
                                                                     "%1 has a row numbered \"%2\", outside the sheet.")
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
                throw damaged(path_, QCoreApplication::translate("workbook", "%1 has a row with more than %2 cells.")
                                         .arg(part)
                                         .arg(kMaxColumn));
            }
        } else if (!parseCellReference(QStringView(ref), row, column)) {
            throw damaged(
                path_, QCoreApplication::translate("workbook", "%1 has the cell reference \"%2\", outside the sheet.")
                           .arg(part, ref));
        }

        QString v;
        QString inlineText;
        QString formula;
        bool hasV = false;
        bool hasInline = false;
        bool hasFormula = false;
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
            } else if (xml.name() == u"f") {
                formula = xml.elementText();
                hasFormula = true;
            } else {
                xml.skip();
            }
        }

        const QString where = QCoreApplication::translate("workbook", "the cell %1 of %2")
                                  .arg(ref.isEmpty() ? QStringLiteral("#%1").arg(column) : ref, part);
        CellValue value;
        // A formula saved without its value, as scripts write them (<c><f>SUM(C2:C9)</f><v></v></c>), or with
        // an empty text for one in a workbook whose values are all to be computed when it is opened.
        const bool uncomputed =
            hasFormula && ((type.isEmpty() || type == u"n") ? QStringView(v).trimmed().isEmpty()
                                                            : type == u"str" && v.isEmpty() && formulasUncomputed);
        if (uncomputed) {
            value = CellValue::uncomputedFormula(formula);
        } else if (type == u"s") {
            bool ok = false;
            const qulonglong index = QStringView(v).trimmed().toULongLong(&ok);
            if (!ok || index >= shared_.size()) {
                throw damaged(
                    path_, QCoreApplication::translate("workbook", "%1 names the shared text %2, which does not exist.")
                               .arg(where, v));
            }
            value = CellValue(shared_[index]);
        } else if (type == u"inlineStr") {
            value = CellValue(hasInline ? inlineText : unescapeOoxml(v));
        } else if (type == u"b") {
            value = CellValue(
                std::int32_t(QStringView(v).trimmed() == u"1" || QStringView(v).trimmed() == u"true" ? 1 : 0));
        } else if (type == u"str" || type == u"e" || type == u"d") {
            value = CellValue(unescapeOoxml(v));
        } else if (hasV) {
            double number = 0;
            if (!parseDecimal(QStringView(v).trimmed(), number)) {
                throw damaged(path_, QCoreApplication::translate("workbook", "%1 holds \"%2\", which is not a number.")
                                         .arg(where, v.left(40)));
            }
            value = CellValue::fromDouble(number);
        } else if (hasInline) {
            value = CellValue(inlineText);
        }
        if (value.isEmpty()) {
            return;
        }
        checkTextLength(path_, value.isUncomputedFormula() ? value.formula() : value.text(), where);
        if (++cellCount_ > kMaxCells) {
            throw tooLarge(path_,
                           QCoreApplication::translate("workbook", "it holds more than %1 cells.").arg(kMaxCells));
        }
        cells.push_back({row, column, std::move(value)});
    }

    const std::vector<QString>& shared_;
    QString path_;
    SheetParser parser_;
    std::int64_t cellCount_ = 0;
};

class BookReader {
public:
    BookReader(const QByteArray& bytes, const QString& path, SheetParser parser)
        : zip_(bytes, path), path_(path), parser_(parser) {}

    BookData read(XlsxSource* source) {
        // The package relationships name the workbook part; xl/workbook.xml is where every program puts it.
        QString workbookPart = findByType(readRelationships(zip_, QString(), path_), QLatin1String("/officeDocument"));
        if (workbookPart.isEmpty() || !zip_.contains(workbookPart)) {
            workbookPart = QStringLiteral("xl/workbook.xml");
        }
        if (!zip_.contains(workbookPart)) {
            if (isOpenDocument()) {
                throw openDocumentError(path_);
            }
            throw damaged(path_, QCoreApplication::translate("workbook", "it is a zip file with no workbook in it."));
        }
        const auto relationships = readRelationships(zip_, workbookPart, path_);

        struct SheetEntry {
            QString name;
            QString id;
            QString sheetId;
        };
        std::vector<SheetEntry> listed;
        {
            PartReader xml(zip_.read(workbookPart), workbookPart, path_);
            while (!xml.atEnd()) {
                if (xml.next() != QXmlStreamReader::StartElement) {
                    continue;
                }
                if (xml.name() == u"calcPr") {
                    const QStringView full = xml.attribute("fullCalcOnLoad");
                    sheets_.formulasUncomputed = full == u"1" || full == u"true";
                } else if (xml.name() == u"sheet") {
                    if (static_cast<int>(listed.size()) >= kMaxSheets) {
                        throw tooLarge(
                            path_,
                            QCoreApplication::translate("workbook", "it has more than %1 sheets.").arg(kMaxSheets));
                    }
                    listed.push_back(
                        {xml.attribute("name").toString(), xml.relationshipId(), xml.attribute("sheetId").toString()});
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
                throw damaged(path_,
                              QCoreApplication::translate("workbook", "the sheet \"%1\" has no part.").arg(entry.name));
            }
            if (!r->type.endsWith(QLatin1String("/worksheet"))) {
                continue; // a chart sheet or another kind of sheet holds no cells
            }
            book.sheets.push_back(SheetData{entry.name, readSheet(r->target)});
            if (source) {
                source->sheets.push_back({r->target, entry.sheetId});
            }
        }
        if (book.sheets.empty()) {
            throw damaged(path_, QCoreApplication::translate("workbook", "it holds no worksheet."));
        }
        if (source) {
            source->workbookPart = workbookPart;
            const QString chain = findByType(relationships, QLatin1String("/calcChain"));
            source->calcChainPart = zip_.contains(chain) ? chain : QString();
            source->sharedStringsPart = !sharedPart.isEmpty() && zip_.contains(sharedPart) ? sharedPart : QString();
            source->sharedStrings = std::move(shared_);
            source->formulasUncomputed = sheets_.formulasUncomputed;
        }
        return book;
    }

private:
    // OpenDocument packages name their kind in a first part "mimetype"; a package without it still has these.
    bool isOpenDocument() {
        if (zip_.contains(QStringLiteral("mimetype"))) {
            return zip_.read(QStringLiteral("mimetype")).startsWith("application/vnd.oasis.opendocument");
        }
        return zip_.contains(QStringLiteral("content.xml")) && zip_.contains(QStringLiteral("META-INF/manifest.xml"));
    }

    void readSharedStrings(const QString& part) {
        PartReader xml(zip_.read(part), part, path_);
        while (!xml.atEnd()) {
            if (xml.next() == QXmlStreamReader::StartElement && xml.name() == u"si") {
                if (static_cast<std::int64_t>(shared_.size()) >= kMaxCells) {
                    throw tooLarge(
                        path_, QCoreApplication::translate("workbook", "it holds more than %1 texts.").arg(kMaxCells));
                }
                QString text = richText(xml);
                checkTextLength(path_, text, QCoreApplication::translate("workbook", "a shared text"));
                shared_.push_back(std::move(text));
            }
        }
    }

    CellMap readSheet(const QString& part) { return sheets_.read(zip_.read(part), part); }

    ZipArchive zip_;
    QString path_;
    SheetParser parser_;
    std::vector<QString> shared_;
    SheetReader sheets_{shared_, path_, parser_};
};

} // namespace

RuntimeError openDocumentError(const QString& path) {
    return RuntimeError(QCoreApplication::translate(
                            "workbook", "\"%1\" is an OpenDocument file (.ods), which this tool cannot read. Save it "
                                        "as .xlsx in a spreadsheet program first.")
                            .arg(shownName(path)));
}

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

CellMap readWorksheetCells(const QByteArray& xml, const XlsxSource& source, const std::vector<QString>& sharedStrings,
                           const QString& part, const QString& path) {
    SheetReader reader(sharedStrings, path, SheetParser::Fast);
    reader.formulasUncomputed = source.formulasUncomputed;
    return reader.read(xml, part);
}

BookData readXlsx(const QByteArray& bytes, const QString& path, SheetParser parser, XlsxSource* source) {
    if (source) {
        *source = XlsxSource();
    }
    return BookReader(bytes, path, parser).read(source);
}

} // namespace workbook::detail
