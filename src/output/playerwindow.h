#pragma once

#include <QBackingStore>
#include <QImage>
#include <QWindow>

// The window a sign's sending card reads: frameless, above the other windows, out of the task bar, with no pointer,
// covering a rectangle of physical pixels exactly and showing each frame pixel for pixel.
class PlayerWindow : public QWindow {
    Q_OBJECT
public:
    explicit PlayerWindow(QScreen* screen);

    // Places the window on the rectangle, in physical pixels of the whole display (the screen's own top-left corner
    // is the same in both units).
    void place(QScreen* screen, const QRect& physical);
    QRect physicalGeometry() const { return physical_; }

    // Shows the frame at once: a picture of the rectangle's size in physical pixels.
    void showFrame(const QImage& frame);
    // What the window shows now, pixel for pixel.
    const QImage& frame() const { return frame_; }

signals:
    // Esc: the user wants the sign's picture gone.
    void escapePressed();

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void paint();
    QSize storeSize() const;
    // Where Qt's whole device-independent pixels cannot reach the rectangle (a fractional scale factor), the X11
    // window is placed in physical pixels itself.
    void placeNatively();

    QBackingStore store_;
    QImage frame_;
    QRect physical_;
    bool needsNativePlacement_ = false;
};
