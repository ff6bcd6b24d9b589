#include "workbook/xlsxpatcher.h"

#include "workbook/xlsxmarkup.h"
#include "workbook/xlsxreader.h"
#include "workbook/xlsxsheetpatcher.h"
#include "workbook/xlsxsheetscanner.h"
#include "workbook/xlsxzip.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace workbook::detail {

namespace {

using markup::Tag;
using markup::Walker;
using Kind = markup::Tag::Kind;

RuntimeError saveError(const QString& path, const QString& why) {
    return RuntimeError(QCoreApplication::translate("workbook", "The workbook \"%1\" could not be saved: %2")
                            .arg(shownName(path), why));
}

std::string attributeValue(const Tag& tag, std::string_view name) {
    const markup::Attribute* a = tag.attribute(name);
    if (!a) {
        return {};
    }
    bool ok = true;
    return markup::decoded(a->raw, ok);
}

// The part as UTF-8, its declaration saying so; false when it is in an encoding this tool does not know.
bool toUtf8(QByteArray& xml) {
    std::optional<QStringConverter::Encoding> encoding;
    if (xml.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
    } else if (xml.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
    } else if (xml.startsWith("<?xml")) {
        const QByteArray declaration = xml.left(xml.indexOf("?>")).toLower();
        const qsizetype at = declaration.indexOf("encoding");
        if (at >= 0) {
            const qsizetype open = declaration.indexOf('=', at);
            QByteArray name = declaration.mid(open + 1).trimmed();
            if (!name.isEmpty()) {
                name = name.mid(1, name.indexOf(name[0], 1) - 1);
            }
            if (name != "utf-8" && name != "utf8") {
                encoding = QStringConverter::encodingForName(name.constData());
                if (!encoding) {
                    return false;
                }
            }
        }
    }
    if (!encoding) {
        return true;
    }
    QStringDecoder decoder(*encoding, QStringDecoder::Flag::Stateless); // the byte order mark goes
    QString text = decoder(xml);
    if (decoder.hasError()) {
        return false;
    }
    if (text.startsWith(QLatin1String("<?xml"))) {
        const qsizetype end = text.indexOf(QLatin1String("?>"));
        const qsizetype at = text.left(end).indexOf(QLatin1String("encoding"), 0, Qt::CaseInsensitive);
        if (at >= 0) {
            const qsizetype open = text.indexOf(QRegularExpression(QStringLiteral("[\"']")), at);
            const qsizetype close = open < 0 ? -1 : text.indexOf(text[open], open + 1);
            if (close < 0 || close > end) {
                return false;
            }
            text.replace(open + 1, close - open - 1, QStringLiteral("UTF-8"));
        }
    }
    xml = text.toUtf8();
    return true;
}

// The XML without the children of its root element whose local name is local and that match.
template <typename Match> QByteArray withoutChildren(const QByteArray& xml, std::string_view local, Match&& match) {
    QByteArray out;
    out.reserve(xml.size());
    Walker walker(xml.constData(), xml.constData() + xml.size());
    const char* copied = xml.constData();
    Tag t;
    int depth = 0;
    const char* skipFrom = nullptr;
    while (walker.next(t)) {
        if (t.kind == Kind::Other) {
            continue;
        }
        if (t.kind == Kind::End) {
            if (depth == 2 && skipFrom) {
                out.append(copied, static_cast<qsizetype>(skipFrom - copied));
                copied = t.end;
                skipFrom = nullptr;
            }
            --depth;
            continue;
        }
        if (depth == 1 && t.local == local && match(t)) {
            if (t.kind == Kind::Empty) {
                out.append(copied, static_cast<qsizetype>(t.begin - copied));
                copied = t.end;
            } else {
                skipFrom = t.begin;
            }
        }
        if (t.kind == Kind::Start) {
            ++depth;
        }
    }
    out.append(copied, static_cast<qsizetype>(xml.constData() + xml.size() - copied));
    return out;
}

QString relationshipsOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QLatin1String("_rels/") + part.mid(slash + 1) + QLatin1String(".rels");
}

// Which entries of the shared strings part are a text and nothing else. Null when the part does not hold
// the entries the reader read, so that the index of a new one could not be trusted.
std::optional<std::vector<bool>> plainEntries(const QByteArray& xml, size_t expected) {
    std::vector<bool> plain;
    plain.reserve(expected);
    Walker walker(xml.constData(), xml.constData() + xml.size());
    Tag t;
    int depth = 0;
    int anywhere = 0; // the reader counts an entry at any depth
    int children = 0;
    bool onlyText = true;
    while (walker.next(t)) {
        if (t.kind == Kind::Other) {
            continue;
        }
        if (t.opens() && t.local == "si") {
            ++anywhere;
        }
        if (t.kind == Kind::End) {
            if (--depth == 1 && t.local == "si") {
                plain.push_back(onlyText && children == 1);
            }
            continue;
        }
        if (depth == 1 && t.local == "si") {
            children = 0;
            onlyText = true;
            if (t.kind == Kind::Empty) {
                plain.push_back(false);
            }
        } else if (depth == 2) {
            ++children;
            onlyText = onlyText && t.local == "t";
        }
        if (t.kind == Kind::Start) {
            ++depth;
        }
    }
    if (!walker.ok() || plain.size() != expected || static_cast<size_t>(anywhere) != expected) {
        return std::nullopt;
    }
    return plain;
}

// The shared strings part with the texts added at its end, and its counts brought up to date.
QByteArray withStrings(const QByteArray& xml, qsizetype entries, const std::vector<QString>& added, qsizetype uses) {
    Walker walker(xml.constData(), xml.constData() + xml.size());
    Tag t;
    Tag root;
    const char* rootEnd = nullptr;
    int depth = 0;
    while (walker.next(t)) {
        if (t.kind == Kind::Start && depth == 0) {
            root = t;
        }
        if (t.kind == Kind::End && depth == 1) {
            rootEnd = t.begin;
        }
        depth += t.kind == Kind::Start ? 1 : t.kind == Kind::End ? -1 : 0;
    }
    if (!walker.ok() || !rootEnd) {
        return QByteArray();
    }
    QByteArray out;
    out.reserve(xml.size() + static_cast<qsizetype>(added.size()) * 24);
    // The root's counts: of entries, and of uses (one more for each cell given a text).
    const char* copied = xml.constData();
    for (const markup::Attribute& a : root.attributes) {
        if (a.name != "count" && a.name != "uniqueCount") {
            continue;
        }
        bool ok = false;
        const qsizetype old = QByteArray(a.raw.data(), static_cast<qsizetype>(a.raw.size())).toLongLong(&ok);
        const qsizetype value =
            a.name == "count" ? (ok ? old : 0) + uses : entries + static_cast<qsizetype>(added.size());
        out.append(copied, static_cast<qsizetype>(a.raw.data() - copied));
        out += QByteArray::number(value);
        copied = a.raw.data() + a.raw.size();
    }
    out.append(copied, static_cast<qsizetype>(rootEnd - copied));
    const QByteArray prefix =
        root.prefix.empty() ? QByteArray() : QByteArray::fromStdString(std::string(root.prefix)) + ':';
    const QByteArray si = prefix + "si";
    const QByteArray tName = prefix + "t";
    for (const QString& text : added) {
        out += '<' + si + "><" + tName;
        out += textNeedsPreserve(text) ? " xml:space=\"preserve\">" : ">";
        const QByteArray utf8 = ooxmlEscapedUtf8(text);
        markup::appendEscaped(out, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
        out += "</" + tName + "></" + si + '>';
    }
    out.append(rootEnd, static_cast<qsizetype>(xml.constData() + xml.size() - rootEnd));
    return out;
}

bool sameCells(const CellMap& a, const CellMap& b) {
    if (a.size() != b.size() || a.rows().size() != b.rows().size()) {
        return false;
    }
    auto r = b.rows().begin();
    for (const auto& [number, cells] : a.rows()) {
        if (r->first != number || r->second.size() != cells.size()) {
            return false;
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].column != r->second[i].column || !(cells[i].value == r->second[i].value)) {
                return false;
            }
        }
        ++r;
    }
    return true;
}

} // namespace

std::optional<QByteArray> patchCalcChain(const QByteArray& xml, const std::map<QString, QSet<quint64>>& removed) {
    QByteArray out;
    out.reserve(xml.size());
    Walker walker(xml.constData(), xml.constData() + xml.size());
    const char* copied = xml.constData();
    Tag t;
    int depth = 0;
    std::string sheet;     // the sheet of the entry, which entries without one take from the entry before
    std::string announced; // the sheet that the entries kept so far leave for the next one
    bool newLevel = false; // a removed entry began a new level of the chain, which the next entry then begins
    int kept = 0;
    while (walker.next(t)) {
        if (t.kind == Kind::Other) {
            continue;
        }
        if (t.kind == Kind::End) {
            --depth;
            continue;
        }
        if (depth == 1 && t.local == "c") {
            if (t.kind != Kind::Empty) {
                return std::nullopt;
            }
            const std::string own = attributeValue(t, "i");
            if (!own.empty()) {
                sheet = own;
            }
            int row = 0;
            int column = 0;
            if (sheet.empty() || !parseCellReference(std::string_view(attributeValue(t, "r")), row, column)) {
                return std::nullopt;
            }
            const auto inSheet = removed.find(QString::fromStdString(sheet));
            const bool level = attributeValue(t, "l") == "1" || attributeValue(t, "l") == "true";
            if (inSheet != removed.end() && inSheet->second.contains(cellKey(row, column))) {
                out.append(copied, static_cast<qsizetype>(t.begin - copied));
                copied = t.end;
                newLevel = newLevel || level;
                continue;
            }
            const bool nameSheet = own.empty() && sheet != announced;
            if (nameSheet || (newLevel && !level)) {
                out.append(copied, static_cast<qsizetype>(t.begin - copied));
                out.append(t.begin, static_cast<qsizetype>(t.end - 2 - t.begin));
                if (nameSheet) {
                    out += " i=\"" + QByteArray::fromStdString(sheet) + '"';
                }
                if (newLevel && !level) {
                    out += " l=\"1\"";
                }
                out += "/>";
                copied = t.end;
            }
            newLevel = false;
            announced = sheet;
            ++kept;
        }
        if (t.kind == Kind::Start) {
            ++depth;
        }
    }
    if (!walker.ok() || kept == 0) {
        return std::nullopt;
    }
    out.append(copied, static_cast<qsizetype>(xml.constData() + xml.size() - copied));
    return out;
}

QByteArray patchXlsx(const BookData& book, const XlsxSource& source, const std::vector<SheetEdits>& edits,
                     const QString& path) {
    ZipArchive zip(source.bytes, path);
    // New data for the entries that change, by the entry's place in the archive; entries left out go.
    QHash<size_t, QByteArray> replaced;
    QSet<size_t> dropped;
    const auto entryOf = [&](const QString& part) -> size_t {
        // The entry the reader read: where two share a name, the later one.
        const QString name = part.toLower();
        for (size_t i = zip.entries().size(); i-- > 0;) {
            if (QString::fromUtf8(zip.entries()[i].name).toLower() == name) {
                return i;
            }
        }
        throw saveError(path, QCoreApplication::translate("workbook", "its part %1 is missing.").arg(part));
    };

    // Texts go into the shared strings where the workbook has them, inline where it has none.
    std::optional<SharedStrings> strings;
    std::optional<size_t> stringsEntry;
    QByteArray stringsXml;
    if (!source.sharedStringsPart.isEmpty()) {
        stringsEntry = entryOf(source.sharedStringsPart);
        stringsXml = zip.read(zip.entries()[*stringsEntry]);
        if (std::optional<std::vector<bool>> plain = plainEntries(stringsXml, source.sharedStrings.size())) {
            strings.emplace(source.sharedStrings, std::move(*plain));
        }
    }

    std::map<QString, QSet<quint64>> lostFormulas;
    for (size_t i = 0; i < book.sheets.size() && i < edits.size() && i < source.sheets.size(); ++i) {
        if (!edits[i].any()) {
            continue;
        }
        const QString& part = source.sheets[i].part;
        const size_t entry = entryOf(part);
        // Another sheet read from the same part would change with it.
        const auto sharing = std::count_if(source.sheets.begin(), source.sheets.end(), [&](const XlsxSource::Sheet& s) {
            return s.part.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (sharing > 1) {
            throw saveError(
                path,
                QCoreApplication::translate("workbook", "two of its sheets are kept in the one part %1.").arg(part));
        }
        QByteArray xml = zip.read(zip.entries()[entry]);
        SheetPatch patch;
        if (!toUtf8(xml) || !patchSheet(xml, book.sheets[i].cells, edits[i], strings ? &*strings : nullptr, patch)) {
            throw saveError(
                path, QCoreApplication::translate("workbook", "the XML of its sheet \"%1\" could not be followed.")
                          .arg(book.sheets[i].name));
        }
        if (patch.xml.size() > kMaxPartBytes) {
            throw saveError(path,
                            QCoreApplication::translate("workbook", "its sheet \"%1\" would hold more than %2 MB.")
                                .arg(book.sheets[i].name)
                                .arg(kMaxPartBytes >> 20));
        }
        // The sheet as written must read back as exactly the cells it is to hold.
        bool same = false;
        try {
            if (strings && !strings->added().empty()) {
                std::vector<QString> all = source.sharedStrings;
                all.insert(all.end(), strings->added().begin(), strings->added().end());
                same = sameCells(readWorksheetCells(patch.xml, source, all, part, path), book.sheets[i].cells);
            } else {
                same = sameCells(readWorksheetCells(patch.xml, source, source.sharedStrings, part, path),
                                 book.sheets[i].cells);
            }
        } catch (const RuntimeError&) {
        }
        if (!same) {
            throw saveError(path,
                            QCoreApplication::translate("workbook", "its sheet \"%1\" did not read back as written.")
                                .arg(book.sheets[i].name));
        }
        replaced.insert(entry, patch.xml);
        for (const auto& [row, column] : patch.lostFormulas) {
            lostFormulas[source.sheets[i].sheetId].insert(cellKey(row, column));
        }
    }

    if (strings && !strings->added().empty()) {
        const QByteArray xml = withStrings(stringsXml, static_cast<qsizetype>(source.sharedStrings.size()),
                                           strings->added(), strings->uses());
        if (xml.isEmpty()) {
            throw saveError(path, QCoreApplication::translate("workbook", "its shared strings could not be added to."));
        }
        replaced.insert(*stringsEntry, xml);
    }

    if (!lostFormulas.empty() && !source.calcChainPart.isEmpty()) {
        const size_t chain = entryOf(source.calcChainPart);
        if (const std::optional<QByteArray> kept = patchCalcChain(zip.read(zip.entries()[chain]), lostFormulas)) {
            replaced.insert(chain, *kept);
        } else {
            // No entry left: the chain goes, and with it its content type and the workbook's relationship to it.
            dropped.insert(chain);
            const QString partName = QLatin1Char('/') + source.calcChainPart;
            const size_t types = entryOf(QStringLiteral("[Content_Types].xml"));
            replaced.insert(types, withoutChildren(zip.read(zip.entries()[types]), "Override", [&](const Tag& t) {
                                return QString::fromStdString(attributeValue(t, "PartName"))
                                           .compare(partName, Qt::CaseInsensitive) == 0;
                            }));
            const size_t rels = entryOf(relationshipsOf(source.workbookPart));
            replaced.insert(
                rels, withoutChildren(zip.read(zip.entries()[rels]), "Relationship", [](const Tag& t) {
                    return QString::fromStdString(attributeValue(t, "Type")).endsWith(QLatin1String("/calcChain"));
                }));
        }
    }

    qsizetype expected = source.bytes.size();
    for (const QByteArray& data : replaced) {
        expected += data.size() / 4;
    }
    ZipBuilder builder(expected);
    std::vector<size_t> written; // the entries of the source, in the order written
    for (size_t i = 0; i < zip.entries().size(); ++i) {
        if (dropped.contains(i)) {
            continue;
        }
        const ZipArchive::Entry& entry = zip.entries()[i];
        bool ok = false;
        if (replaced.contains(i)) {
            ok = builder.addDeflated(entry, replaced.value(i));
        } else {
            if ((entry.info.flag & 1) ||
                (entry.info.compression_method != 0 && entry.info.compression_method != Z_DEFLATED)) {
                throw saveError(path, QCoreApplication::translate(
                                          "workbook", "its part %1 is encrypted or compressed in a way this tool "
                                                      "cannot copy.")
                                          .arg(QString::fromUtf8(entry.name)));
            }
            QByteArray localExtra;
            const QByteArray raw = zip.readRaw(entry, localExtra);
            ok = builder.addRaw(entry, raw, localExtra);
        }
        if (!ok) {
            throw saveError(path, QCoreApplication::translate("workbook", "its part %1 could not be written.")
                                      .arg(QString::fromUtf8(entry.name)));
        }
        written.push_back(i);
    }
    const QByteArray bytes = builder.finish(zip.globalComment());
    if (bytes.isEmpty()) {
        throw saveError(path, QCoreApplication::translate("workbook", "the new file could not be put together."));
    }
    if (bytes.size() > kMaxFileBytes) {
        throw saveError(path, QCoreApplication::translate(
                                  "workbook", "it would be larger than %1 MB, more than this tool can open again.")
                                  .arg(kMaxFileBytes >> 20));
    }

    // Read back: the same entries in the same order, copied ones stored exactly as before, new ones whole.
    const auto mismatch = [&] {
        return saveError(path, QCoreApplication::translate("workbook", "the new file did not read back as written."));
    };
    try {
        ZipArchive check(bytes, path);
        if (check.entries().size() != written.size()) {
            throw mismatch();
        }
        for (size_t k = 0; k < written.size(); ++k) {
            const ZipArchive::Entry& before = zip.entries()[written[k]];
            const ZipArchive::Entry& after = check.entries()[k];
            if (after.name != before.name) {
                throw mismatch();
            }
            if (replaced.contains(written[k])) {
                if (check.read(after) != replaced.value(written[k])) {
                    throw mismatch();
                }
                continue;
            }
            QByteArray extraBefore;
            QByteArray extraAfter;
            if (after.info.crc != before.info.crc || after.info.uncompressed_size != before.info.uncompressed_size ||
                after.info.compression_method != before.info.compression_method ||
                check.readRaw(after, extraAfter) != zip.readRaw(before, extraBefore)) {
                throw mismatch();
            }
        }
    } catch (const RuntimeError& e) {
        if (e.description().startsWith(QCoreApplication::translate("workbook", "The workbook \"%1\" could not be saved")
                                           .arg(shownName(path)))) {
            throw;
        }
        throw mismatch();
    }
    return bytes;
}

} // namespace workbook::detail
