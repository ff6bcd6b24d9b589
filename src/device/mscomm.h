#pragma once

// The serial control of the main window.
class MSComm {
public:
    bool PortOpen() const { return false; }
};
