#pragma once

#include "common/numbers.h"
#include "shell/form.h"

#include <array>

// The tool box: edits the selected cell, keeps the script list and plays it.
class frmtool : public Form {
public:
    using Form::Form;

    // Public variables, in their order of declaration.
    vb::Integer solanlaptam = 0;
    bool chophepchepdinhdang = false;
    vb::Long dinhdangchieucao = 0;
    vb::Long dinhdangchieurong = 0;
    vb::Long dinhdangmau = 0;
    vb::Long dinhdangkichthuocchu = 0;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void docmauled();

protected:
    QWidget* createWindow() override;
    bool isMdiChild() const override { return true; }

private:
    std::array<vb::Long, 101> bangmau{};
};
