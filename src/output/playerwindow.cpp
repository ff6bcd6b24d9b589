#include "output/playerwindow.h"

#include "output/signplacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

PlayerWindow::PlayerWindow(QScreen* screen) : store_(this) {
    setScreen(screen);
    setSurfaceType(QSurface::RasterSurface);
    // Bypassing the window manager keeps it from moving the window off a panel's area or framing it, and keeps
    // the window out of the task bar and above the others.
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
             Qt::X11BypassWindowManagerHint);
    setCursor(QCursor(Qt::BlankCursor));
    setTitle(tr("Brightwave sign"));
}

void PlayerWindow::place(QScreen* screen, const QRect& physical) {
    setScreen(screen);
    const QRect local = physical.translated(-screen->geometry().topLeft());
    physical_ = physical;
    const QRect logical = signscreens::windowGeometry(screen, local);
    setGeometry(logical);
    needsNativePlacement_ = signscreens::nativeGeometry(screen, logical) != physical &&
                            QGuiApplication::platformName() == QLatin1String("xcb");
    if (needsNativePlacement_ && handle()) {
        placeNatively();
    }
}

void PlayerWindow::showFrame(const QImage& frame) {
    frame_ = frame;
    paint();
}

void PlayerWindow::showEvent(QShowEvent* event) {
    QWindow::showEvent(event);
    if (needsNativePlacement_) {
        placeNatively();
    }
    // Keys reach a window the window manager does not manage only when it asks for them.
    requestActivate();
}

void PlayerWindow::exposeEvent(QExposeEvent*) {
    paint();
}

void PlayerWindow::resizeEvent(QResizeEvent*) {
    store_.resize(storeSize());
}

// Placed in physical pixels, the window may be a pixel wider or taller than its size in device-independent pixels
// scales to: the store keeps one to spare then, so that no edge is left unpainted.
QSize PlayerWindow::storeSize() const {
    return needsNativePlacement_ ? size() + QSize(1, 1) : size();
}

void PlayerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    QWindow::keyPressEvent(event);
}

// The window manager gives this window no focus on a click: it asks for it, so that Esc then reaches it.
void PlayerWindow::mousePressEvent(QMouseEvent* event) {
    requestActivate();
    QWindow::mousePressEvent(event);
}

void PlayerWindow::paint() {
    if (!isExposed()) {
        return;
    }
    const QRect all(QPoint(0, 0), storeSize());
    store_.beginPaint(all);
    QPaintDevice* device = store_.paintDevice();
    if (auto* target = dynamic_cast<QImage*>(device)) {
        // The backing store's own pixels, at the device pixel ratio: the frame goes in one to one.
        QImage pixels(target->bits(), target->width(), target->height(), target->bytesPerLine(), target->format());
        QPainter painter(&pixels);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Black only where the frame does not reach: a frame of the window's size covers it all.
        if (frame_.isNull() || frame_.width() < pixels.width() || frame_.height() < pixels.height()) {
            painter.fillRect(pixels.rect(), Qt::black);
        }
        if (!frame_.isNull()) {
            painter.drawImage(0, 0, frame_);
        }
    } else {
        QPainter painter(device);
        painter.fillRect(all, Qt::black);
        if (!frame_.isNull()) {
            QImage scaled = frame_;
            scaled.setDevicePixelRatio(devicePixelRatio());
            painter.drawImage(QPointF(0, 0), scaled);
        }
    }
    store_.endPaint();
    store_.flush(all);
}
