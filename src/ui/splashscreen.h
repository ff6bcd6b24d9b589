#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class Shape;

// The splash window, on screen while the main window starts: a title, a loading line and five circles whose
// darker one runs from left to right.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int32_t kDarkGreen = 0x00C000; // RGB(0,192,0)
    static constexpr std::int32_t kBrightGreen = 0x00FF00;

    explicit SplashScreen(QWidget* parent = nullptr);

    // Moves the darker circle one place on.
    void advance();
    int step() const { return step_; }
    QTimer& timer() { return timer_; }

private:
    QLabel* titleLabel_ = nullptr;
    QLabel* loadingLabel_ = nullptr;
    std::array<Shape*, 5> circles_{};
    QTimer timer_;
    int step_ = 0;
};
