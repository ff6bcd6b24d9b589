#pragma once

#include "output/outputsettings.h"
#include "project/pixelrange.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class Project;

// Run > Lighting Output: the patch (which pixels of the sign's LED strings each cell lights) and the output
// (protocol, controller, port, first universe, colour order, brightness limit). OK gives both back; the main
// window puts the patch into the project and keeps the output in the user's settings.
class LightingDialog : public QDialog {
    Q_OBJECT
public:
    LightingDialog(const Project& project, const OutputSettings& settings, QWidget* parent = nullptr);

    OutputSettings settings() const;
    std::vector<PixelRange> patch() const;

    // Every cell gets pixels pixels, each cell starting where the one before ends.
    void setPixelsForAll(int pixels);

    void accept() override;

private:
    void fillOutput(const OutputSettings& settings);
    void protocolChosen();
    QSpinBox* patchBox(int row, int column) const;

    QTableWidget* patchTable_ = nullptr;
    QSpinBox* pixelsPerCell_ = nullptr;
    QComboBox* protocol_ = nullptr;
    QLineEdit* host_ = nullptr;
    QCheckBox* multicast_ = nullptr;
    QSpinBox* port_ = nullptr;
    QSpinBox* universe_ = nullptr;
    QComboBox* order_ = nullptr;
    QSpinBox* brightness_ = nullptr;
};
