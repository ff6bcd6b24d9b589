#include "core/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <vector>

namespace language {
namespace {

// Kept in the same settings file as the serial port (device/serialsettings.cpp).
constexpr char kSettingsKey[] = "language";

std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString& currentCode() {
    static QString code = QStringLiteral("original");
    return code;
}

// The tool's translations are built into the program; Qt's own are its installed ones, and for Vietnamese,
// which Qt does not ship, ours.
std::unique_ptr<QTranslator> load(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) {
        return nullptr;
    }
    return translator;
}

} // namespace

QStringList codes() {
    return {QStringLiteral("original"), QStringLiteral("vi"), QStringLiteral("en")};
}

bool isKnown(const QString& code) {
    return codes().contains(code);
}

QString saved() {
    const QSettings settings(QStringLiteral("Brightwave"), QStringLiteral("Brightwave"));
    const QString code = settings.value(QLatin1String(kSettingsKey)).toString();
    return isKnown(code) ? code : QStringLiteral("original");
}

void save(const QString& code) {
    QSettings settings(QStringLiteral("Brightwave"), QStringLiteral("Brightwave"));
    settings.setValue(QLatin1String(kSettingsKey), code);
}

QString nativeName(const QString& code) {
    if (code == QLatin1String("vi")) {
        return QStringLiteral("Tiếng Việt");
    }
    if (code == QLatin1String("en")) {
        return QStringLiteral("English");
    }
    return QCoreApplication::translate("language", "Original texts");
}

void install(const QString& code) {
    for (const auto& translator : installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed().clear();
    currentCode() = isKnown(code) ? code : QStringLiteral("original");
    if (currentCode() == QLatin1String("original")) {
        return;
    }
    std::vector<std::unique_ptr<QTranslator>> translators;
    translators.push_back(load(QStringLiteral("brightwave_") + currentCode(), QStringLiteral(":/translations")));
    if (currentCode() == QLatin1String("vi")) {
        translators.push_back(load(QStringLiteral("qt_vi"), QStringLiteral(":/translations")));
    } else {
        translators.push_back(
            load(QStringLiteral("qtbase_") + currentCode(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
    for (auto& translator : translators) {
        if (translator && QCoreApplication::installTranslator(translator.get())) {
            installed().push_back(std::move(translator));
        }
    }
}

QString current() {
    return currentCode();
}

QLocale locale() {
    if (currentCode() == QLatin1String("vi")) {
        return QLocale(QLocale::Vietnamese, QLocale::Vietnam);
    }
    if (currentCode() == QLatin1String("en")) {
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
    return QLocale();
}

} // namespace language
