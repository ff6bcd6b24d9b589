#pragma once

#include <QColor>
#include <QWidget>

// Five filled circles in a row, one of them lit, that the owner steps from left to right while work runs.
class RunningIndicator : public QWidget {
    Q_OBJECT
public:
    static constexpr int circleCount = 5;

    // Sizes in twips; circle i's left edge is at i * pitch.
    struct Look {
        QColor lit;
        QColor unlit;
        double circleWidth = 0;
        double circleHeight = 0;
        double pitch = 0;
    };

    explicit RunningIndicator(const Look& look, QWidget* parent = nullptr);

    int litCircle() const { return lit_; }
    void setLitCircle(int index);
    // Lights the next circle, wrapping from the last to the first.
    void advance();

    // Where circle `index` is drawn, in this widget's pixels.
    QRect circleRect(int index) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
    int lit_ = 0;
};
