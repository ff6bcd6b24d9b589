#include "output/playerwindow.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

// The X server takes the window's rectangle in the screen's own pixels, whatever the scale Qt draws at.
void PlayerWindow::placeNatively() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        return;
    }
    const quint32 values[] = {static_cast<quint32>(physical_.x()), static_cast<quint32>(physical_.y()),
                              static_cast<quint32>(physical_.width()), static_cast<quint32>(physical_.height())};
    xcb_configure_window(x11->connection(), static_cast<xcb_window_t>(winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(x11->connection());
}
