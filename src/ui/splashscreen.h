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

    // Lights the circle of this step and moves on to the next.
    void advance();
    RunningIndicator* indicator() const { return indicator_; }
    QTimer& timer() { return timer_; }

private:
    QLabel* titleLabel_ = nullptr;
    QLabel* loadingLabel_ = nullptr;
    RunningIndicator* indicator_ = nullptr;
    int step_ = 0;
    QTimer timer_;
};
