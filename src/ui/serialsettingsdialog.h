#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

// The serial settings window. Its first tab offers the port: the ports the system lists and the one in use,
// editable so that a port the system does not list can be typed. The window opens with the port field
// focused and its text selected, so that typing a port and pressing Enter chooses it.
class SerialSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SerialSettingsDialog(const QString& currentPort, QWidget* parent = nullptr);

    // The port OK confirmed, as the system names it; the current port when the window was closed instead,
    // or when the field was left blank.
    QString chosenPort() const { return chosenPort_; }

private:
    void confirm();

    QTabWidget* tabs_ = nullptr;
    QGroupBox* portFrame_ = nullptr;
    QComboBox* portList_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QString currentPort_;
    QString chosenPort_;
};
