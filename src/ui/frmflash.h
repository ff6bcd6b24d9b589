#pragma once

#include "core/numbers.h"
#include "ui/form.h"

#include <array>

class QLabel;
class QTimer;
class Shape;

// The splash window, on screen while the main window loads: a title, a loading line and five circles
// whose darker one runs from left to right.
class frmflash : public Form {
public:
    using Form::Form;

    static constexpr std::int32_t kDarkGreen = 0x00C000; // RGB(0,192,0)
    static constexpr std::int32_t kBrightGreen = 0x00FF00;

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<Shape*, 5> Shape1{};
    QTimer* Timer1 = nullptr;

    void Timer1_Timer();
    std::int16_t step() const { return step_; }

protected:
    QWidget* createWindow() override;
    void Form_Load() override;
    void controlsDestroyed() override;

private:
    std::int16_t step_ = 0;
};
