#pragma once

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>
#include <string>
#include <string_view>

// The markup of an XML part as its bytes, tag by tag, for changing a few elements of a part and copying the
// rest as it was. It knows only what well-formed XML looks like (tags, attributes, comments, CDATA,
// processing instructions); the text between tags is passed over. The part must be UTF-8, or another
// encoding that keeps ASCII as it is.
namespace workbook::detail::markup {

struct Attribute {
    std::string_view name; // qualified
    std::string_view raw;  // the value as written, between its quotes
    const char* begin;     // the blank before the name
    const char* end;       // just past the closing quote
};

struct Tag {
    enum class Kind { Start, End, Empty, Other }; // Other: a comment, CDATA, a processing instruction
    Kind kind = Kind::Other;
    const char* begin = nullptr; // its '<'
    const char* end = nullptr;   // just past its '>'
    std::string_view name;       // qualified
    std::string_view local;
    std::string_view prefix; // empty when the name has none
    QVarLengthArray<Attribute, 16> attributes;

    bool opens() const { return kind == Kind::Start || kind == Kind::Empty; }
    // The attribute of that qualified name, or null.
    const Attribute* attribute(std::string_view qualified) const;
};

class Walker {
public:
    Walker(const char* begin, const char* end) : p_(begin), end_(end) {}

    // The next piece of markup, skipping the text before it. False at the end of the part, and when the
    // markup is broken (then ok() is false).
    bool next(Tag& tag);
    bool ok() const { return ok_; }
    const char* position() const { return p_; }

private:
    bool fail() {
        ok_ = false;
        return false;
    }
    const char* p_;
    const char* end_;
    bool ok_ = true;
};

// The character that a reference names, given its text between '&' and ';' ("lt", "#60", "#x3C"). False
// for an entity only a document type could declare and for a number that names no character (0, half of
// a surrogate pair, past U+10FFFF).
bool referencedCharacter(std::string_view ref, char32_t& code);

// The text of an attribute value or of an element's content as written: references resolved, CDATA taken
// as it stands, comments and processing instructions left out, line ends made LF. Empty when a reference
// is broken (then ok is false).
std::string decoded(std::string_view raw, bool& ok);

// Text escaped for element content (&, < and >) or, with quotes, for an attribute value in double quotes.
void appendEscaped(QByteArray& out, std::string_view text, bool quotes = false);

} // namespace workbook::detail::markup

namespace workbook::detail {

// The text as UTF-8 for a cell: characters that XML cannot hold are written as _xHHHH_, and an underscore
// that would read as the start of such an escape is escaped itself, as spreadsheet programs do. Markup
// characters are left as they are.
QByteArray ooxmlEscapedUtf8(const QString& text);

} // namespace workbook::detail
