#include "workbook/xlsxsheetscanner.h"

#include "workbook/xlsxmarkup.h"

#include <array>
#include <cstring>

namespace workbook::detail {

namespace {

// True for bytes that form valid UTF-8 holding only characters XML allows (no control characters other
// than tab, line feed and carriage return, no surrogates, no U+FFFE or U+FFFF).
bool isXmlUtf8(const unsigned char* p, const unsigned char* end) {
    constexpr std::uint64_t highBits = 0x8080808080808080ull;
    constexpr std::uint64_t spaces = 0x2020202020202020ull;
    while (p < end) {
        // Eight plain printable ASCII bytes at a time: no high bit, none below 0x20.
        if (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if (((w | ((w - spaces) & ~w)) & highBits) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                return false;
            }
            ++p;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (end - p < length) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            if ((p[k] & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (p[k] & 0x3F);
        }
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE ||
            code == 0xFFFF) {
            return false;
        }
        p += length;
    }
    return true;
}

// True when the bytes end outside any tag: a "<sheetData" found inside another tag's attribute value is text
// that a well-formed part cannot hold, not the element.
bool endsOutsideTags(QByteArrayView bytes) {
    bool inTag = false;
    char quote = 0;
    for (const char c : bytes) {
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (inTag) {
            if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                inTag = false;
            }
        } else if (c == '<') {
            inTag = true;
        }
    }
    return !inTag;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Names are taken in ASCII only; a name with other characters makes the scanner give up.
constexpr auto kNameTable = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool inner = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
        table[static_cast<size_t>(c)] =
            static_cast<unsigned char>((start ? 1 : 0) | (inner ? 2 : 0) | (c == ':' ? 4 : 0));
    }
    return table;
}();

bool isNameStart(char c) {
    return kNameTable[static_cast<unsigned char>(c)] & 1;
}

bool isNameChar(char c) {
    return kNameTable[static_cast<unsigned char>(c)] & 2;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Trivially constructible, so that a tag's room for attributes costs nothing until it is filled.
struct Attribute {
    const char* nameBegin;
    const char* nameEnd; // the qualified name
    const char* rawBegin;
    const char* rawEnd; // the value as written, between the quotes

    std::string_view name() const { return {nameBegin, static_cast<size_t>(nameEnd - nameBegin)}; }
    std::string_view raw() const { return {rawBegin, static_cast<size_t>(rawEnd - rawBegin)}; }
};

struct Tag {
    std::string_view name; // qualified
    std::string_view local;
    bool empty = false; // <name ... />
    Attribute attributes[12];
    int attributeCount = 0;

    const Attribute* attribute(std::string_view name) const {
        for (int i = 0; i < attributeCount; ++i) {
            if (attributes[i].name() == name) {
                return &attributes[i];
            }
        }
        return nullptr;
    }
};

class Scanner {
public:
    Scanner(const char* begin, const char* end, SheetScan& scan) : p_(begin), end_(end), scan_(scan) {}

    const char* position() const { return p_; }
    void skipOne() { ++p_; }
    bool atEnd() const { return p_ >= end_; }
    bool startsWith(std::string_view s) const {
        return static_cast<size_t>(end_ - p_) >= s.size() && std::memcmp(p_, s.data(), s.size()) == 0;
    }
    void skipSpace() {
        while (p_ < end_ && isSpace(*p_)) {
            ++p_;
        }
    }

    // A qualified name; its prefix is noted.
    bool name(std::string_view& qualified, std::string_view& local) {
        const char* start = p_;
        if (p_ >= end_ || !isNameStart(*p_)) {
            return false;
        }
        ++p_;
        while (p_ < end_ && (kNameTable[static_cast<unsigned char>(*p_)] & 6)) {
            ++p_;
        }
        qualified = std::string_view(start, static_cast<size_t>(p_ - start));
        const size_t colon = qualified.find(':');
        if (colon == std::string_view::npos) {
            local = qualified;
            return true;
        }
        local = qualified.substr(colon + 1);
        if (local.empty() || !isNameStart(local.front()) || local.find(':') != std::string_view::npos) {
            return false;
        }
        scan_.prefixes.insert(QByteArray(start, static_cast<qsizetype>(colon)));
        return true;
    }

    // A start tag, p_ just past '<'.
    bool tag(Tag& t) {
        if (!name(t.name, t.local)) {
            return false;
        }
        t.attributeCount = 0;
        for (;;) {
            const char* before = p_;
            skipSpace();
            if (p_ >= end_) {
                return false;
            }
            if (*p_ == '>') {
                ++p_;
                t.empty = false;
                return true;
            }
            if (*p_ == '/') {
                if (p_ + 1 < end_ && p_[1] == '>') {
                    p_ += 2;
                    t.empty = true;
                    return true;
                }
                return false;
            }
            if (p_ == before || t.attributeCount == 12) {
                return false; // attributes must be separated by blanks
            }
            Attribute& a = t.attributes[t.attributeCount];
            std::string_view qualified;
            std::string_view local;
            if (!name(qualified, local)) {
                return false;
            }
            a.nameBegin = qualified.data();
            a.nameEnd = qualified.data() + qualified.size();
            if (qualified == "xmlns" || qualified.substr(0, 6) == "xmlns:") {
                return false; // declarations inside the cell data: left to the reference reader
            }
            skipSpace();
            if (p_ >= end_ || *p_ != '=') {
                return false;
            }
            ++p_;
            skipSpace();
            if (p_ >= end_ || (*p_ != '"' && *p_ != '\'')) {
                return false;
            }
            const char quote = *p_++;
            const char* valueStart = p_;
            while (p_ < end_ && *p_ != quote) {
                if (*p_ == '<' || *p_ == '&') {
                    return false; // '<' is not allowed; values with references are left to the reference
                }
                ++p_;
            }
            if (p_ >= end_) {
                return false;
            }
            a.rawBegin = valueStart;
            a.rawEnd = p_;
            ++p_;
            for (int i = 0; i < t.attributeCount; ++i) {
                if (t.attributes[i].name() == qualified) {
                    return false;
                }
            }
            ++t.attributeCount;
        }
    }

    // An end tag that must close the element named qualified, p_ at '<'.
    bool endTag(std::string_view qualified) {
        if (!startsWith("</")) {
            return false;
        }
        p_ += 2;
        if (!startsWith(qualified)) {
            return false;
        }
        p_ += qualified.size();
        skipSpace();
        if (p_ >= end_ || *p_ != '>') {
            return false;
        }
        ++p_;
        return true;
    }

    // Character data up to the next '<', with references resolved and line ends made LF as XML reads them.
    // With text null it is only checked.
    bool characters(QString* text) {
        const char* start = p_;
        const char* plainFrom = p_;
        bool simple = true; // no reference and no CR: the bytes are the text
        while (p_ < end_ && *p_ != '<') {
            if (*p_ == '&' || *p_ == '\r' || *p_ == '>') {
                simple = false;
            }
            ++p_;
        }
        if (p_ >= end_) {
            return false;
        }
        const std::string_view raw(start, static_cast<size_t>(p_ - start));
        if (!simple && raw.find("]]>") != std::string_view::npos) {
            return false;
        }
        if (simple) {
            if (text) {
                *text = QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
            }
            return true;
        }
        QByteArray decoded;
        decoded.reserve(static_cast<qsizetype>(raw.size()));
        for (const char* q = plainFrom; q < p_; ++q) {
            if (*q == '\r') {
                decoded += '\n';
                if (q + 1 < p_ && q[1] == '\n') {
                    ++q;
                }
            } else if (*q == '&') {
                const char* semicolon = static_cast<const char*>(std::memchr(q, ';', static_cast<size_t>(p_ - q)));
                if (!semicolon || semicolon - q > 10) {
                    return false;
                }
                const std::string_view ref(q + 1, static_cast<size_t>(semicolon - q - 1));
                if (ref.starts_with('#') && ref.size() - (ref.starts_with("#x") ? 2 : 1) > 6) {
                    return false;
                }
                char32_t code = 0;
                if (!markup::referencedCharacter(ref, code)) {
                    return false;
                }
                const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                                     (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
                if (!allowed) {
                    return false;
                }
                if (code < 0x80) {
                    decoded += static_cast<char>(code);
                } else {
                    const char32_t one[1] = {code};
                    decoded += QString::fromUcs4(one, 1).toUtf8();
                }
                q = semicolon;
            } else {
                decoded += *q;
            }
        }
        if (text) {
            *text = QString::fromUtf8(decoded);
        }
        return true;
    }

    // Skips the element whose start tag was just read, checking that it is well formed.
    bool skip(const Tag& t, int depth = 0) {
        if (t.empty) {
            return true;
        }
        if (depth > 64) {
            return false;
        }
        for (;;) {
            if (!characters(nullptr)) {
                return false;
            }
            if (startsWith("</")) {
                return endTag(t.name);
            }
            if (!startsWith("<") || startsWith("<!") || startsWith("<?")) {
                return false;
            }
            ++p_;
            Tag child;
            if (!tag(child) || !skip(child, depth + 1)) {
                return false;
            }
        }
    }

    // The text of a shared or inline string: the text of every t element, those of phonetic hints left out.
    bool richText(const Tag& t, QString& text, int depth = 0) { return richText(t, t.local, text, depth); }
    bool richText(const Tag& t, std::string_view top, QString& text, int depth) {
        if (t.empty) {
            return true;
        }
        if (depth > 64) {
            return false;
        }
        for (;;) {
            if (!characters(nullptr)) {
                return false;
            }
            if (startsWith("</")) {
                return endTag(t.name);
            }
            if (startsWith("<!") || startsWith("<?")) {
                return false;
            }
            ++p_;
            Tag child;
            if (!tag(child)) {
                return false;
            }
            if (child.local == top) {
                return false; // the reference reader would stop at the inner one's end
            }
            if (child.local == "t") {
                if (!child.empty) {
                    QString piece;
                    if (!characters(&piece) || !endTag(child.name)) {
                        return false; // a t with elements inside is left to the reference
                    }
                    text += piece;
                }
            } else if (child.local == "rPh" || child.local == "phoneticPr") {
                if (!skip(child, depth + 1)) {
                    return false;
                }
            } else if (!richText(child, top, text, depth + 1)) {
                return false;
            }
        }
    }

    // The text of an element that holds only characters.
    bool simpleText(const Tag& t, QString& text) {
        if (t.empty) {
            text.clear();
            return true;
        }
        return characters(&text) && endTag(t.name);
    }

    // The characters of an element that holds only characters, as bytes when they need no decoding.
    bool simpleBytes(const Tag& t, std::string_view& bytes) {
        if (t.empty) {
            bytes = {};
            return true;
        }
        const char* start = p_;
        while (p_ < end_ && *p_ != '<' && *p_ != '&' && *p_ != '\r') {
            ++p_;
        }
        if (p_ >= end_ || *p_ != '<') {
            return false;
        }
        bytes = std::string_view(start, static_cast<size_t>(p_ - start));
        return endTag(t.name);
    }

private:
    const char* p_;
    const char* end_;
    SheetScan& scan_;
};

QString unescaped(const QString& text) {
    if (!text.contains(QLatin1String("_x"))) {
        return text;
    }
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t code = 0;
        if (ooxmlEscapeAt(text, i, code)) {
            out += QChar(code);
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

class CellReader {
public:
    CellReader(Scanner& s, const std::vector<QString>& shared, std::int64_t budget, std::vector<CellMap::Placed>& cells,
               bool formulaTextsUncomputed)
        : s_(s), shared_(shared), budget_(budget), cells_(cells), formulaTextsUncomputed_(formulaTextsUncomputed) {}

    // The children of sheetData up to its end tag.
    bool sheetData(const Tag& sheetData) {
        int row = 0;
        return children(sheetData, [&](const Tag& t) {
            // The reference reader looks for rows and cells at any depth.
            return t.local == "row" && rowElement(t, row);
        });
    }

private:
    // Walks the child elements of `parent` up to its end tag, handing each start tag to `child`, which
    // reads the element through. Comments, CDATA and processing instructions are left to the reference reader.
    template <typename Child> bool children(const Tag& parent, Child&& child) {
        if (parent.empty) {
            return true;
        }
        for (;;) {
            if (!s_.characters(nullptr)) {
                return false;
            }
            if (s_.startsWith("</")) {
                return s_.endTag(parent.name);
            }
            if (s_.startsWith("<!") || s_.startsWith("<?")) {
                return false;
            }
            s_.skipOne();
            Tag t;
            if (!s_.tag(t) || !child(t)) {
                return false;
            }
        }
    }

    bool rowElement(const Tag& t, int& row) {
        if (const Attribute* r = t.attribute("r")) {
            const std::string_view digits = r->raw();
            if (digits.empty() || digits.size() > 7) {
                return false;
            }
            int number = 0;
            for (char d : digits) {
                if (d < '0' || d > '9') {
                    return false;
                }
                number = number * 10 + (d - '0');
            }
            row = number;
        } else {
            ++row;
        }
        if (row < 1 || row > kMaxRow) {
            return false;
        }
        int column = 0;
        return children(t, [&](const Tag& c) {
            int cellRow = row;
            if (c.local != "c" || !cellElement(c, cellRow, column)) {
                return false;
            }
            row = cellRow;
            return true;
        });
    }

    bool cellElement(const Tag& c, int& row, int& column) {
        const Attribute* ref = c.attribute("r");
        const Attribute* typeAttribute = c.attribute("t");
        const std::string_view type = typeAttribute ? typeAttribute->raw() : std::string_view();
        if (!ref) {
            row = std::max(row, 1);
            if (++column > kMaxColumn) {
                return false;
            }
        } else if (!parseCellReference(ref->raw(), row, column)) {
            return false;
        }

        std::string_view vBytes;
        QString vText;
        bool hasV = false;
        bool vIsText = false;
        QString inlineText;
        bool hasInline = false;
        QString formula;
        bool hasFormula = false;
        const bool textValue = type == "inlineStr" || type == "str" || type == "e" || type == "d";
        const bool childrenRead = children(c, [&](const Tag& child) {
            if (child.local == "v") {
                hasV = true;
                if (textValue) {
                    vIsText = true;
                    return s_.simpleText(child, vText);
                }
                return s_.simpleBytes(child, vBytes);
            }
            if (child.local == "is") {
                hasInline = true;
                inlineText.clear();
                if (!s_.richText(child, inlineText)) {
                    return false;
                }
                inlineText = unescaped(inlineText);
                return true;
            }
            if (child.local == "f") {
                hasFormula = true;
                return s_.simpleText(child, formula);
            }
            return s_.skip(child);
        });
        if (!childrenRead) {
            return false;
        }

        CellValue value;
        const bool uncomputed =
            hasFormula && ((type.empty() || type == "n") ? trimmed(vBytes).empty()
                                                         : type == "str" && vText.isEmpty() && formulaTextsUncomputed_);
        if (uncomputed) {
            value = CellValue::uncomputedFormula(formula);
        } else if (type == "s") {
            const std::string_view digits = trimmed(vBytes);
            if (digits.empty() || digits.size() > 18) {
                return false;
            }
            std::uint64_t index = 0;
            for (char d : digits) {
                if (d < '0' || d > '9') {
                    return false;
                }
                index = index * 10 + static_cast<std::uint64_t>(d - '0');
            }
            if (index >= shared_.size()) {
                return false;
            }
            value = CellValue(shared_[index]);
        } else if (type == "inlineStr") {
            value = CellValue(hasInline ? inlineText : unescaped(vText));
        } else if (type == "b") {
            const std::string_view b = trimmed(vBytes);
            value = CellValue(std::int32_t(b == "1" || b == "true" ? 1 : 0));
        } else if (vIsText) {
            value = CellValue(unescaped(vText));
        } else if (hasV) {
            double number = 0;
            if (!parseDecimal(trimmed(vBytes), number)) {
                return false;
            }
            value = CellValue::fromDouble(number);
        } else if (hasInline) {
            value = CellValue(inlineText);
        }
        if (value.isEmpty()) {
            return true;
        }
        if (std::max(value.text().size(), value.formula().size()) > kMaxTextLength) {
            return false;
        }
        if (static_cast<std::int64_t>(cells_.size()) >= budget_) {
            return false;
        }
        cells_.push_back({row, column, std::move(value)});
        return true;
    }

    Scanner& s_;
    const std::vector<QString>& shared_;
    std::int64_t budget_;
    std::vector<CellMap::Placed>& cells_;
    bool formulaTextsUncomputed_;
};

template <typename Char> bool parseReferenceChars(const Char* p, const Char* end, int& row, int& column) {
    int col = 0;
    int letters = 0;
    for (; p < end && letters < 4; ++p, ++letters) {
        const auto c = static_cast<char32_t>(*p);
        if (c >= U'A' && c <= U'Z') {
            col = col * 26 + static_cast<int>(c - U'A' + 1);
        } else if (c >= U'a' && c <= U'z') {
            col = col * 26 + static_cast<int>(c - U'a' + 1);
        } else {
            break;
        }
    }
    if (letters == 0 || col > kMaxColumn) {
        return false;
    }
    std::int64_t r = 0;
    int digits = 0;
    for (; p < end && digits < 8; ++p, ++digits) {
        const auto c = static_cast<char32_t>(*p);
        if (c < U'0' || c > U'9') {
            return false;
        }
        r = r * 10 + static_cast<int>(c - U'0');
    }
    if (p != end || digits == 0 || r < 1 || r > kMaxRow) {
        return false;
    }
    row = static_cast<int>(r);
    column = col;
    return true;
}

} // namespace

bool parseCellReference(QStringView ref, int& row, int& column) {
    return parseReferenceChars(ref.utf16(), ref.utf16() + ref.size(), row, column);
}

bool parseCellReference(std::string_view ref, int& row, int& column) {
    return parseReferenceChars(ref.data(), ref.data() + ref.size(), row, column);
}

bool scanSheetData(const QByteArray& xml, const std::vector<QString>& shared, std::int64_t cellBudget,
                   SheetScan& scan) {
    const char* const begin = xml.constData();
    const char* const end = begin + xml.size();
    if (xml.startsWith("\xFE\xFF") || xml.startsWith("\xFF\xFE")) {
        return false;
    }
    // The declaration may name only UTF-8.
    if (xml.startsWith("<?xml") || xml.startsWith("\xEF\xBB\xBF<?xml")) {
        const qsizetype close = xml.indexOf("?>");
        const QByteArray declaration = xml.left(close).toLower();
        const qsizetype encoding = declaration.indexOf("encoding");
        if (close < 0 || (encoding >= 0 && !declaration.mid(encoding).contains("utf-8"))) {
            return false;
        }
    }
    // The start tag: "<sheetData" or "<prefix:sheetData", before which nothing may hide a tag.
    qsizetype at = 0;
    qsizetype tagBegin = -1;
    while ((at = xml.indexOf("sheetData", at)) >= 0) {
        qsizetype lt = at - 1;
        while (lt >= 0 && (isNameChar(xml[lt]) || xml[lt] == ':')) {
            --lt;
        }
        const char after = at + 9 < xml.size() ? xml[at + 9] : '\0';
        if (lt >= 0 && xml[lt] == '<' && (lt == at - 1 || xml[at - 1] == ':') &&
            (isSpace(after) || after == '>' || after == '/')) {
            tagBegin = lt;
            break;
        }
        at += 9;
    }
    if (tagBegin < 0) {
        return false;
    }
    const QByteArrayView before(begin, tagBegin);
    if (before.indexOf("<!") >= 0 || before.lastIndexOf("<?") > 3 || !endsOutsideTags(before)) {
        return false;
    }
    if (!isXmlUtf8(reinterpret_cast<const unsigned char*>(begin), reinterpret_cast<const unsigned char*>(end))) {
        return false;
    }
    Scanner scanner(begin + tagBegin + 1, end, scan);
    Tag sheetData;
    if (!scanner.tag(sheetData) || sheetData.local != "sheetData") {
        return false;
    }
    scan.cells.clear();
    // A cell takes at least about 30 bytes of XML.
    scan.cells.reserve(static_cast<size_t>(std::min<std::int64_t>(cellBudget, xml.size() / 30)));
    CellReader reader(scanner, shared, cellBudget, scan.cells, scan.formulaTextsUncomputed);
    if (!reader.sheetData(sheetData)) {
        return false;
    }
    scan.elementBegin = tagBegin;
    scan.elementEnd = scanner.position() - begin;
    return true;
}

} // namespace workbook::detail
