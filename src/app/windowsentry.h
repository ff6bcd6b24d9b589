#pragma once

// What the windows module offers the executable: one C function, found by this name, that runs the tool with its
// windows on the command line it is given and returns the process's exit code.
using RunWindows = int (*)(int argc, char* argv[]);
inline constexpr char kRunWindowsSymbol[] = "brightwaveRunWindows";

// Loads the windows module from beside the executable (or, installed, from its library folder) and runs it;
// the process's exit code. Each system's part is in windowsentry_*.cpp.
int runWithWindows(int argc, char* argv[]);
