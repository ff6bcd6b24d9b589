#include "output/signplacement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QtMath>
#include <cmath>
#include <cstdlib>

namespace {

// The whole device-independent length Qt scales closest to the physical one (exactly whenever one does).
int logicalLength(int physical, qreal factor) {
    const int guess = qRound(physical / factor);
    int best = guess;
    for (int candidate : {guess - 1, guess, guess + 1}) {
        if (std::abs(qRound(candidate * factor) - physical) < std::abs(qRound(best * factor) - physical)) {
            best = candidate;
        }
    }
    return best;
}

} // namespace

SignPlacement SignPlacement::load(const QSettings& settings) {
    SignPlacement placement;
    placement.screen = settings.value(QStringLiteral("sign/screen"), placement.screen).toInt();
    placement.rect = QRect(settings.value(QStringLiteral("sign/x"), placement.rect.x()).toInt(),
                           settings.value(QStringLiteral("sign/y"), placement.rect.y()).toInt(),
                           settings.value(QStringLiteral("sign/width"), placement.rect.width()).toInt(),
                           settings.value(QStringLiteral("sign/height"), placement.rect.height()).toInt());
    const int rotation = settings.value(QStringLiteral("sign/rotation"), 0).toInt();
    placement.rotation = (rotation == 90 || rotation == 180 || rotation == 270) ? rotation : 0;
    placement.fit = settings.value(QStringLiteral("sign/stretch"), false).toBool() ? render::Fit::Stretch
                                                                                   : render::Fit::KeepProportions;
    return placement;
}

void SignPlacement::save(QSettings& settings) const {
    settings.setValue(QStringLiteral("sign/screen"), screen);
    settings.setValue(QStringLiteral("sign/x"), rect.x());
    settings.setValue(QStringLiteral("sign/y"), rect.y());
    settings.setValue(QStringLiteral("sign/width"), rect.width());
    settings.setValue(QStringLiteral("sign/height"), rect.height());
    settings.setValue(QStringLiteral("sign/rotation"), rotation);
    settings.setValue(QStringLiteral("sign/stretch"), fit == render::Fit::Stretch);
}

render::Placement SignPlacement::picture() const {
    return {rect.size(), rotation, fit};
}

namespace signscreens {

QSize physicalSize(const QScreen* screen) {
    const qreal factor = screen->devicePixelRatio();
    return {qRound(screen->geometry().width() * factor), qRound(screen->geometry().height() * factor)};
}

QStringList descriptions() {
    QStringList names;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize size = physicalSize(screen);
        names << QCoreApplication::translate("SignPlacement", "%1 (%2 × %3)")
                     .arg(screen->name())
                     .arg(size.width())
                     .arg(size.height());
    }
    return names;
}

QString problem(const SignPlacement& placement) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return QCoreApplication::translate(
            "SignPlacement",
            "the window cannot be placed: a Wayland session places windows itself. Start Brightwave in an X11 "
            "session, or in this one with X11 (XWayland) available.");
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (placement.screen < 0 || placement.screen >= screens.size()) {
        return QCoreApplication::translate("SignPlacement", "there is no screen %1 (screens: 0 to %2).")
            .arg(placement.screen)
            .arg(screens.size() - 1);
    }
    if (placement.rect.width() <= 0 || placement.rect.height() <= 0) {
        return QCoreApplication::translate("SignPlacement", "the sign's rectangle is empty (%1 × %2).")
            .arg(placement.rect.width())
            .arg(placement.rect.height());
    }
    const QSize size = physicalSize(screens.at(placement.screen));
    if (!QRect(QPoint(0, 0), size).contains(placement.rect)) {
        return QCoreApplication::translate("SignPlacement",
                                           "the rectangle %1,%2 %3 × %4 is not on screen %5, which is %6 × %7.")
            .arg(placement.rect.x())
            .arg(placement.rect.y())
            .arg(placement.rect.width())
            .arg(placement.rect.height())
            .arg(placement.screen)
            .arg(size.width())
            .arg(size.height());
    }
    return {};
}

// A screen's top-left corner is the same in both units; a window's position from it scales by the factor.
QRect windowGeometry(const QScreen* screen, const QRect& physical) {
    const qreal factor = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    return {origin.x() + logicalLength(physical.x(), factor), origin.y() + logicalLength(physical.y(), factor),
            logicalLength(physical.width(), factor), logicalLength(physical.height(), factor)};
}

QRect nativeGeometry(const QScreen* screen, const QRect& logical) {
    const qreal factor = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const QPoint offset = logical.topLeft() - origin;
    return {origin.x() + qRound(offset.x() * factor), origin.y() + qRound(offset.y() * factor),
            qRound(logical.width() * factor), qRound(logical.height() * factor)};
}

void preferPlaceableWindows() {
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         qgetenv("XDG_SESSION_TYPE").compare("wayland", Qt::CaseInsensitive) == 0;
    if (wayland && !qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

} // namespace signscreens
