#include "workbook/xlsxmarkup.h"

#include "workbook/spreadsheetdata.h"

#include <QString>
#include <QStringView>
#include <cstring>

namespace workbook::detail::markup {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameChar(char c) {
    return !isBlank(c) && c != '/' && c != '>' && c != '=' && c != '<' && c != '"' && c != '\'';
}

// Just past the first occurrence of what at or after from, or null.
const char* after(const char* from, const char* end, std::string_view what) {
    const std::string_view rest(from, static_cast<size_t>(end - from));
    const size_t at = rest.find(what);
    return at == std::string_view::npos ? nullptr : from + at + what.size();
}

void appendUtf8(std::string& out, char32_t code) {
    const char32_t one[1] = {code};
    out += QString::fromUcs4(one, 1).toStdString();
}

} // namespace

const Attribute* Tag::attribute(std::string_view qualified) const {
    for (const Attribute& a : attributes) {
        if (a.name == qualified) {
            return &a;
        }
    }
    return nullptr;
}

bool Walker::next(Tag& tag) {
    const auto* lt = static_cast<const char*>(std::memchr(p_, '<', static_cast<size_t>(end_ - p_)));
    if (!lt) {
        p_ = end_;
        return false;
    }
    tag.begin = lt;
    tag.attributes.clear();
    tag.name = tag.local = tag.prefix = {};
    const char* q = lt + 1;
    if (q >= end_) {
        return fail();
    }
    if (*q == '!' || *q == '?') {
        const char* close = nullptr;
        const std::string_view rest(q, static_cast<size_t>(end_ - q));
        if (rest.starts_with("!--")) {
            close = after(q + 3, end_, "-->");
        } else if (rest.starts_with("![CDATA[")) {
            close = after(q + 8, end_, "]]>");
        } else if (*q == '?') {
            close = after(q + 1, end_, "?>");
        }
        // A document type declaration is refused by the readers, so it never gets here.
        if (!close) {
            return fail();
        }
        tag.kind = Tag::Kind::Other;
        tag.end = p_ = close;
        return true;
    }
    const bool closing = *q == '/';
    if (closing) {
        ++q;
    }
    const char* nameBegin = q;
    while (q < end_ && isNameChar(*q)) {
        ++q;
    }
    if (q == nameBegin || q >= end_) {
        return fail();
    }
    tag.name = std::string_view(nameBegin, static_cast<size_t>(q - nameBegin));
    const size_t colon = tag.name.find(':');
    tag.local = colon == std::string_view::npos ? tag.name : tag.name.substr(colon + 1);
    tag.prefix = colon == std::string_view::npos ? std::string_view() : tag.name.substr(0, colon);
    if (closing) {
        while (q < end_ && isBlank(*q)) {
            ++q;
        }
        if (q >= end_ || *q != '>') {
            return fail();
        }
        tag.kind = Tag::Kind::End;
        tag.end = p_ = q + 1;
        return true;
    }
    for (;;) {
        const char* blank = q;
        while (q < end_ && isBlank(*q)) {
            ++q;
        }
        if (q >= end_) {
            return fail();
        }
        if (*q == '>') {
            tag.kind = Tag::Kind::Start;
            tag.end = p_ = q + 1;
            return true;
        }
        if (*q == '/') {
            if (q + 1 >= end_ || q[1] != '>') {
                return fail();
            }
            tag.kind = Tag::Kind::Empty;
            tag.end = p_ = q + 2;
            return true;
        }
        if (q == blank) {
            return fail(); // attributes are separated by blanks
        }
        const char* attributeName = q;
        while (q < end_ && isNameChar(*q)) {
            ++q;
        }
        const std::string_view name(attributeName, static_cast<size_t>(q - attributeName));
        while (q < end_ && isBlank(*q)) {
            ++q;
        }
        if (name.empty() || q >= end_ || *q != '=') {
            return fail();
        }
        ++q;
        while (q < end_ && isBlank(*q)) {
            ++q;
        }
        if (q >= end_ || (*q != '"' && *q != '\'')) {
            return fail();
        }
        const char quote = *q++;
        const auto* close = static_cast<const char*>(std::memchr(q, quote, static_cast<size_t>(end_ - q)));
        if (!close) {
            return fail();
        }
        tag.attributes.append(Attribute{name, std::string_view(q, static_cast<size_t>(close - q)), blank, close + 1});
        q = close + 1;
    }
}

bool referencedCharacter(std::string_view ref, char32_t& code) {
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [name, character] : kNamed) {
        if (ref == name) {
            code = static_cast<char32_t>(character);
            return true;
        }
    }
    if (ref.size() < 2 || ref[0] != '#') {
        return false; // an entity only a document type could declare
    }
    const bool hex = ref[1] == 'x';
    const std::string_view digits = ref.substr(hex ? 2 : 1);
    code = 0;
    for (char d : digits) {
        int v = -1;
        if (d >= '0' && d <= '9') {
            v = d - '0';
        } else if (hex && d >= 'a' && d <= 'f') {
            v = d - 'a' + 10;
        } else if (hex && d >= 'A' && d <= 'F') {
            v = d - 'A' + 10;
        }
        if (v < 0 || code > 0x10FFFF) {
            return false;
        }
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(v);
    }
    return !digits.empty() && code != 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

std::string decoded(std::string_view raw, bool& ok) {
    ok = true;
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '<') {
            const std::string_view rest = raw.substr(i);
            std::string_view close = ">";
            size_t skip = 1;
            if (rest.starts_with("<![CDATA[")) {
                const size_t end = rest.find("]]>");
                if (end == std::string_view::npos) {
                    ok = false;
                    return {};
                }
                out += rest.substr(9, end - 9);
                i += end + 2;
                continue;
            }
            if (rest.starts_with("<!--")) {
                close = "-->";
                skip = 3;
            } else if (rest.starts_with("<?")) {
                close = "?>";
                skip = 2;
            }
            const size_t end = rest.find(close, skip);
            if (end == std::string_view::npos) {
                ok = false;
                return {};
            }
            i += end + close.size() - 1;
        } else if (c == '\r') {
            out += '\n';
            if (i + 1 < raw.size() && raw[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '&') {
            const size_t semicolon = raw.find(';', i);
            if (semicolon == std::string_view::npos || semicolon - i > 12) {
                ok = false;
                return {};
            }
            char32_t code = 0;
            if (!referencedCharacter(raw.substr(i + 1, semicolon - i - 1), code)) {
                ok = false;
                return {};
            }
            if (code < 0x80) {
                out += static_cast<char>(code);
            } else {
                appendUtf8(out, code);
            }
            i = semicolon;
        } else {
            out += c;
        }
    }
    return out;
}

void appendEscaped(QByteArray& out, std::string_view text, bool quotes) {
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char* replacement = nullptr;
        if (c == '&') {
            replacement = "&amp;";
        } else if (c == '<') {
            replacement = "&lt;";
        } else if (c == '>') {
            replacement = "&gt;";
        } else if (quotes && c == '"') {
            replacement = "&quot;";
        }
        if (replacement) {
            out.append(text.data() + from, static_cast<qsizetype>(i - from));
            out.append(replacement);
            from = i + 1;
        }
    }
    out.append(text.data() + from, static_cast<qsizetype>(text.size() - from));
}

} // namespace workbook::detail::markup

namespace workbook::detail {

namespace {

// True for a character that XML cannot hold: a control character, U+FFFE, U+FFFF, or half of a surrogate
// pair without its other half (which UTF-8 cannot hold either).
bool unfitForXml(const QString& text, qsizetype i) {
    const QChar c = text[i];
    if (c.unicode() < 0x20) {
        return c != u'\t' && c != u'\n';
    }
    if (c.unicode() >= 0xFFFE) {
        return true;
    }
    if (c.isHighSurrogate()) {
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    }
    if (c.isLowSurrogate()) {
        return i == 0 || !text[i - 1].isHighSurrogate();
    }
    return false;
}

// True for an underscore that, written as it is, would be read with what is written after it as an escape:
// "x" and four hex digits follow, then a character whose own writing starts with an underscore.
bool underscoreReadsAsEscape(const QString& text, qsizetype i) {
    if (i + 6 >= text.size() || text[i + 1] != u'x') {
        return false;
    }
    for (qsizetype k = i + 2; k < i + 6; ++k) {
        const char16_t c = text[k].unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) {
            return false;
        }
    }
    return text[i + 6] == u'_' || unfitForXml(text, i + 6);
}

} // namespace

QByteArray ooxmlEscapedUtf8(const QString& text) {
    bool plain = true;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c == QLatin1Char('_') || c.isSurrogate() || c.unicode() >= 0xFFFE) {
            plain = false;
            break;
        }
    }
    if (plain) {
        return text.toUtf8();
    }
    QString out;
    out.reserve(text.size() + 16);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (unfitForXml(text, i)) {
            out += QLatin1String("_x") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')) +
                   QLatin1Char('_');
        } else if (c == u'_' && underscoreReadsAsEscape(text, i)) {
            out += QLatin1String("_x005F_");
        } else {
            out += text[i];
        }
    }
    return out.toUtf8();
}

} // namespace workbook::detail
