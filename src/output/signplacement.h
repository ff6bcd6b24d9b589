#pragma once

#include "render/framerenderer.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QScreen;
class QSettings;

// Where on the display a sign's sending card takes its picture from, and how the design fills it. The rectangle is
// in the physical pixels of one screen, from its top-left corner, as the card is set.
struct SignPlacement {
    int screen = 0;
    QRect rect{0, 0, 128, 64};
    int rotation = 0;
    render::Fit fit = render::Fit::KeepProportions;

    // As the Show on Sign dialog keeps it between runs.
    static SignPlacement load(const QSettings& settings);
    void save(QSettings& settings) const;

    // The picture the sign takes: the rectangle's size, the rotation and the fit.
    render::Placement picture() const;
};

namespace signscreens {

// The screen's size in physical pixels.
QSize physicalSize(const QScreen* screen);
// Each screen by its name and its size in physical pixels, in the order of QGuiApplication::screens().
QStringList descriptions();

// Why the player cannot show the placement on this display; empty when it can.
QString problem(const SignPlacement& placement);

// The window's geometry in device-independent pixels for the rectangle: what Qt scales to these physical pixels
// at the screen's device pixel ratio, as closely as whole device-independent pixels allow.
QRect windowGeometry(const QScreen* screen, const QRect& physical);
// The physical pixels Qt gives a window of that geometry on the screen.
QRect nativeGeometry(const QScreen* screen, const QRect& logical);

// A Wayland session lets no program place its windows, but X11 through XWayland does: before the application
// object exists, chooses the xcb platform when the session is Wayland, X11 is there and no platform was asked for.
void preferPlaceableWindows();

} // namespace signscreens
