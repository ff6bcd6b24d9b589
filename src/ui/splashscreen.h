#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class RunningIndicator;

// The splash window, on screen while the main window starts: a title, a loading line and five circles whose
// darker one runs from left to right.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);

    // Shows the window and handles events until it has been painted, so that it is on screen before the work
    // it stands for starts (a window shown and taken away with no event handled between is never drawn).
    // Waits at most maxWaitMs for a display that does not expose it.
    void showPainted(int maxWaitMs = 1000);
    bool wasPainted() const { return painted_; }

    // Lights the circle of this step and moves on to the next.
    void advance();
    RunningIndicator* indicator() const { return indicator_; }
    QTimer& timer() { return timer_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* titleLabel_ = nullptr;
    QLabel* loadingLabel_ = nullptr;
    RunningIndicator* indicator_ = nullptr;
    int step_ = 0;
    bool painted_ = false;
    QTimer timer_;
};
