#pragma once

#include "device/controllerprobe.h"

#include <QDialog>
#include <optional>

class QLabel;
class RunningIndicator;

// Device detection: while this window is up the controller is probed on the given port for three seconds,
// with the circles running; then the window closes, the result is shown in a message, and the port is
// released once the message is dismissed. Closing the window first abandons the scan without a result.
class CheckComDialog : public QDialog {
    Q_OBJECT
public:
    explicit CheckComDialog(const QString& portName, QWidget* parent = nullptr);

    // Runs one scan and shows its result. Accepted when the scan ran to its end, whatever it found.
    int exec() override;

private:
    static QString resultMessage(const ProbeResult& result);

    QLabel* statusLabel_ = nullptr;
    RunningIndicator* indicator_ = nullptr;
    ControllerProbe* probe_ = nullptr;
    std::optional<ProbeResult> result_;
};
