#include "core/vni.h"

namespace {

// Combining marks of Unicode.
constexpr char16_t kGrave = 0x0300, kAcute = 0x0301, kCircumflex = 0x0302, kTilde = 0x0303, kBreve = 0x0306,
                   kHook = 0x0309, kDotBelow = 0x0323;

struct Mark {
    char16_t shape; // circumflex or breve, 0 when the byte carries a tone only
    char16_t tone;  // 0 when the byte carries the shape only
};

// VNI's mark bytes after a vowel. The lower-case and upper-case forms mean the same mark.
bool markFor(char16_t c, bool baseIsA, bool baseTakesCircumflex, Mark& mark) {
    switch (QChar::toLower(c)) {
    case u'\u00f9':
        mark = {0, kAcute};
        return true; // ù
    case u'\u00f8':
        mark = {0, kGrave};
        return true; // ø
    case u'\u00fb':
        mark = {0, kHook};
        return true; // û
    case u'\u00f5':
        mark = {0, kTilde};
        return true; // õ
    case u'\u00ef':
        mark = {0, kDotBelow};
        return true; // ï
    default:
        break;
    }
    if (baseTakesCircumflex) {
        switch (QChar::toLower(c)) {
        case u'\u00e2':
            mark = {kCircumflex, 0};
            return true; // â
        case u'\u00e1':
            mark = {kCircumflex, kAcute};
            return true; // á
        case u'\u00e0':
            mark = {kCircumflex, kGrave};
            return true; // à
        case u'\u00e5':
            mark = {kCircumflex, kHook};
            return true; // å
        case u'\u00e3':
            mark = {kCircumflex, kTilde};
            return true; // ã
        case u'\u00e4':
            mark = {kCircumflex, kDotBelow};
            return true; // ä
        default:
            break;
        }
    }
    if (baseIsA) {
        switch (QChar::toLower(c)) {
        case u'\u00ea':
            mark = {kBreve, 0};
            return true; // ê
        case u'\u00e9':
            mark = {kBreve, kAcute};
            return true; // é
        case u'\u00e8':
            mark = {kBreve, kGrave};
            return true; // è
        case u'\u00fa':
            mark = {kBreve, kHook};
            return true; // ú
        case u'\u00fc':
            mark = {kBreve, kTilde};
            return true; // ü
        case u'\u00eb':
            mark = {kBreve, kDotBelow};
            return true; // ë
        default:
            break;
        }
    }
    return false;
}

// VNI characters that stand alone: đ, ơ, ư and the i with its tones.
bool singleFor(char16_t c, QString& out) {
    switch (c) {
    case u'\u00f1':
        out = QStringLiteral("\u0111");
        return true; // ñ → đ
    case u'\u00d1':
        out = QStringLiteral("\u0110");
        return true; // Ñ → Đ
    case u'\u00f4':
        out = QStringLiteral("\u01a1");
        return true; // ô → ơ
    case u'\u00d4':
        out = QStringLiteral("\u01a0");
        return true; // Ô → Ơ
    case u'\u00f6':
        out = QStringLiteral("\u01b0");
        return true; // ö → ư
    case u'\u00d6':
        out = QStringLiteral("\u01af");
        return true; // Ö → Ư
    case u'\u00ed':
        out = QStringLiteral("\u00ed");
        return true; // í
    case u'\u00cd':
        out = QStringLiteral("\u00cd");
        return true;
    case u'\u00ec':
        out = QStringLiteral("\u00ec");
        return true; // ì
    case u'\u00cc':
        out = QStringLiteral("\u00cc");
        return true;
    case u'\u00e6':
        out = QStringLiteral("\u1ec9");
        return true; // æ → ỉ
    case u'\u00c6':
        out = QStringLiteral("\u1ec8");
        return true;
    case u'\u00f3':
        out = QStringLiteral("\u0129");
        return true; // ó → ĩ
    case u'\u00d3':
        out = QStringLiteral("\u0128");
        return true;
    case u'\u00f2':
        out = QStringLiteral("\u1ecb");
        return true; // ò → ị
    case u'\u00d2':
        out = QStringLiteral("\u1eca");
        return true;
    case u'\u00ee':
        out = QStringLiteral("\u1ef5");
        return true; // î → ỵ
    case u'\u00ce':
        out = QStringLiteral("\u1ef4");
        return true;
    default:
        return false;
    }
}

bool isToneVowel(QChar c) {
    switch (c.toLower().unicode()) {
    case u'a':
    case u'e':
    case u'o':
    case u'u':
    case u'y':
    case u'\u01a1':
    case u'\u01b0':
        return true;
    default:
        return false;
    }
}

} // namespace

QString vni(QStringView text) {
    QString out;
    out.reserve(text.size() * 2);
    bool changed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        QString single;
        if (singleFor(c.unicode(), single)) {
            out += single;
            changed = true;
        } else {
            out += c;
        }
        // The mark bytes that follow a vowel: at most a shape and a tone, in that order.
        const QChar base = out.back();
        if (!isToneVowel(base) || i + 1 >= text.size()) {
            continue;
        }
        const char16_t lower = base.toLower().unicode();
        Mark mark{};
        if (markFor(text[i + 1].unicode(), lower == u'a', lower == u'a' || lower == u'e' || lower == u'o', mark)) {
            if (mark.shape) {
                out += QChar(mark.shape);
            }
            if (mark.tone) {
                out += QChar(mark.tone);
            }
            ++i;
            changed = true;
        }
    }
    return changed ? out.normalized(QString::NormalizationForm_C) : out;
}
