#pragma once

#include "common/numbers.h"
#include "shell/form.h"

// The new project wizard: asks for the display string and the project path, creates the pair of files,
// lays the string out on the design surface and writes the first project workbook.
class frmnew : public Form {
public:
    using Form::Form;

    // The number of cells N of the open project.
    vb::Integer tongsoport = 0;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    QWidget* createWindow() override;
};
