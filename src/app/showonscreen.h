#pragma once

// brightwave --show-on-screen X,Y,WxH [--screen N] [--rotate 0|90|180|270] [--stretch] PROJECT.led: the player
// alone, on a sign's rectangle, until Esc, SIGTERM or SIGINT.
namespace showonscreen {

// The command line asks for the player (and not for the help or the version, which list it).
bool requested(int argc, char* argv[]);
// Runs it; the process's exit code: 0 when ended, 1 for a project or a placement that cannot be shown, 2 for a
// wrong use of the options.
int run(int argc, char* argv[]);

} // namespace showonscreen
