#pragma once

class MSComm;
class QWidget;

// Check COM and the serial settings window over the main window's serial control, until their own dialogs
// replace this.
void runCheckCom(MSComm& port, QWidget* parent);
void runSerialSettings(MSComm& port, QWidget* parent);
