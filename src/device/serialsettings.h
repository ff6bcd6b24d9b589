#pragma once

#include <QString>

// The serial port the tool uses, kept in the user's settings between runs: COM1's device until the user
// chooses another.
QString savedPortName();
void savePortName(const QString& portName);
