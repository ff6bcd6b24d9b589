#pragma once

#include "output/signplacement.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Run › Show on Sign…: the screen, the sign's rectangle on it in physical pixels, the rotation and the fit. Show
// is offered only for a placement the player can show, and the reason stands beside it otherwise.
class ShowOnSignDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShowOnSignDialog(const SignPlacement& initial, QWidget* parent = nullptr);

    SignPlacement placement() const;

private:
    void updateProblem();

    QComboBox* screen_ = nullptr;
    QSpinBox* x_ = nullptr;
    QSpinBox* y_ = nullptr;
    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
    QComboBox* rotation_ = nullptr;
    QComboBox* fit_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* showButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
