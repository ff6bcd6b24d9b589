#include "zipwriter.h"

#include <QFile>
#include <zip.h>
#include <zlib.h>

namespace zipwriter {

namespace {

// Raw deflate of data, for parts whose header is written by hand.
QByteArray deflateRaw(const QByteArray& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

} // namespace

bool write(const QString& path, const QList<Part>& parts) {
    const QByteArray name = QFile::encodeName(path);
    zipFile zip = zipOpen64(name.constData(), APPEND_STATUS_CREATE);
    if (!zip) {
        return false;
    }
    bool ok = true;
    for (const Part& part : parts) {
        const QByteArray partName = part.name.toUtf8();
        zip_fileinfo info{};
        if (part.claimedSize < 0) {
            ok = ok && zipOpenNewFileInZip64(zip, partName.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                             Z_DEFLATED, Z_BEST_SPEED, 0) == ZIP_OK;
            ok = ok && zipWriteInFileInZip(zip, part.data.constData(), static_cast<unsigned>(part.data.size())) == ZIP_OK;
            ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
        } else {
            const QByteArray packed = deflateRaw(part.data);
            const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(part.data.constData()),
                                    static_cast<uInt>(part.data.size()));
            ok = ok && zipOpenNewFileInZip2_64(zip, partName.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                               Z_DEFLATED, Z_BEST_SPEED, 1, 0) == ZIP_OK;
            ok = ok && zipWriteInFileInZip(zip, packed.constData(), static_cast<unsigned>(packed.size())) == ZIP_OK;
            ok = ok && zipCloseFileInZipRaw64(zip, static_cast<ZPOS64_T>(part.claimedSize), crc) == ZIP_OK;
        }
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

QList<Part> workbook(const QByteArray& sheetXml, const QByteArray& sharedStringsXml, const QString& sheetName) {
    QByteArray types = R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
)";
    if (!sharedStringsXml.isEmpty()) {
        types += R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>
)";
    }
    types += "</Types>";
    const QByteArray rootRels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)";
    const QByteArray workbookXml = QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name=")") + sheetName.toUtf8() + R"(" sheetId="1" r:id="rId1"/></sheets>
</workbook>)";
    QByteArray workbookRels = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
)";
    if (!sharedStringsXml.isEmpty()) {
        workbookRels += R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
)";
    }
    workbookRels += "</Relationships>";
    QList<Part> parts{{QStringLiteral("[Content_Types].xml"), types},
                      {QStringLiteral("_rels/.rels"), rootRels},
                      {QStringLiteral("xl/workbook.xml"), workbookXml},
                      {QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRels},
                      {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml}};
    if (!sharedStringsXml.isEmpty()) {
        parts.append({QStringLiteral("xl/sharedStrings.xml"), sharedStringsXml});
    }
    return parts;
}

} // namespace zipwriter
