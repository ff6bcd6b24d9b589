#pragma once

// What the process sets up for itself on this system before Qt starts (startup_posix.cpp,
// startup_windows.cpp).
void prepareProcess();

// Writes one line to the standard error as this system's consoles and pipes take it.
class QString;
void writeErrorLine(const QString& line);
