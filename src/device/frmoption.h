#pragma once

#include "shell/form.h"

// The serial settings window.
class frmoption : public Form {
public:
    using Form::Form;

protected:
    QWidget* createWindow() override;
};
