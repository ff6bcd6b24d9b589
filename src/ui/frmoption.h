#pragma once

#include "ui/form.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

// The serial settings window. Its first tab offers the port for this run: the ports the system lists
// and the one in use, editable so that a port the system does not list can be typed. Nothing is stored.
class frmoption : public Form {
public:
    using Form::Form;

    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;

    void Command1_Click();

protected:
    QWidget* createWindow() override;
    void controlsDestroyed() override;
};
