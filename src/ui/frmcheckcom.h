#pragma once

#include "core/numbers.h"
#include "core/twips.h"
#include "ui/form.h"

#include <array>

class QLabel;
class QTimer;
class Shape;

// Device detection: opens the serial port, sends the probe byte, animates for three seconds and reports
// whether the controller answered. The port stays open until the result message is dismissed.
class frmcheckcom : public Form {
public:
    using Form::Form;

    static constexpr std::int32_t kRed = units::rgb(255, 0, 0);
    static constexpr std::int32_t kLightRed = units::rgb(255, 128, 128);
    static constexpr char16_t kProbe = 254;

    // Result of the current scan: True once the controller has answered.
    bool ketnoi = false;

    QLabel* Label1 = nullptr;
    std::array<Shape*, 5> Shape1{};
    QTimer* Timer1 = nullptr;

    void Timer1_Timer();

    std::int16_t step() const { return step_; }
    std::int16_t passes() const { return passes_; }

protected:
    QWidget* createWindow() override;
    void Form_Load() override;
    void Form_Unload() override;
    void controlsDestroyed() override;

private:
    std::int16_t step_ = 0;
    std::int16_t passes_ = 0;
    // From the load to the fifteenth tick; closing the window in between abandons the scan.
    bool scanning_ = false;
};
