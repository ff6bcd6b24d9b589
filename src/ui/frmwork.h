#pragma once

#include "core/numbers.h"
#include "ui/form.h"

#include <array>

class DesignObject;

// The design surface: a child window of the frame holding the 101 cells (lbobject) and the selection.
// A click selects or deselects a cell, a double click starts or ends moving it, and while moving the
// cell follows the mouse with its grab point under the pointer.
class frmwork : public Form {
public:
    using Form::Form;

    static constexpr int kCells = 101;

    // Cell i of the open project (loading the surface first).
    DesignObject* lbobject(int index);

    // Public variables; they belong to the form, not its window, and survive Unload.
    std::int16_t index_object = 0;
    bool chophepsua = false;
    bool chophepdichuyen = false;
    std::int32_t bienmautam = 0;
    std::int16_t dx_object = 0;
    std::int16_t dy_object = 0;

    void lbobject_Click(int Index);
    void lbobject_DblClick(int index);
    void lbobject_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Form_Click();
    void Form_MouseMove(int Button, int Shift, float X, float Y);

protected:
    QWidget* createWindow() override;
    bool isMdiChild() const override { return true; }
    void Form_Load() override;
    void controlsDestroyed() override;

private:
    void deselect();
    void select(int index);
    // Moves the cell index_object to the given place, keeping its size as whole twips.
    void moveSelected(double left, double top);

    std::array<DesignObject*, kCells> cells_{};
    std::int16_t grab_dx = 0;
    std::int16_t grab_dy = 0;
};
