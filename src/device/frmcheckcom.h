#pragma once

#include "shell/form.h"

// Device detection: probes the sign's controller on the serial port and reports after three seconds.
class frmcheckcom : public Form {
public:
    using Form::Form;

    bool ketnoi = false;

protected:
    QWidget* createWindow() override;
};
