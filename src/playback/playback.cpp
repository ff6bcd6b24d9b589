// Script playback: Go, Pause and Stop, the timer's tick and the position slider.
#include "toolbox/frmtool.h"

void frmtool::Command4_Click() {}
void frmtool::Command5_Click() {}
void frmtool::Command7_Click() {}
void frmtool::Timer1_Timer() {}
void frmtool::Slider1_Scroll() {}
