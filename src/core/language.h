#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The language the windows speak: the tool's own texts as written ("original", no translation), full
// Vietnamese ("vi") or English ("en"). The choice is kept in the settings and takes effect at the next start;
// "--language" on the command line chooses for one run.
namespace language {

// "original", "vi", "en", in the order the Help menu lists them.
QStringList codes();

bool isKnown(const QString& code);

// The language kept in the settings; "original" when none (or an unknown one) is kept.
QString saved();
void save(const QString& code);

// The language's name as its own speakers write it, for the Help menu.
QString nativeName(const QString& code);

// Installs the translations of the tool's texts and of Qt's own texts (buttons, file and colour dialogs) for
// the language into the application; "original" installs none. Replaces what an earlier call installed.
void install(const QString& code);

// The language installed last ("original" before any call).
QString current();

// The locale dates and times are written in for the language installed last: the system's own for the original
// texts.
QLocale locale();

} // namespace language
