#pragma once

#include <QWidget>
#include <cstdint>

// A filled circle, as the shape controls of the splash and Check COM windows.
class Shape : public QWidget {
public:
    explicit Shape(QWidget* parent = nullptr);

    std::int32_t FillColor() const { return fillColor_; }
    void setFillColor(std::int32_t color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t fillColor_ = 0;
};
