// The script list: Add records the lighting state, Delete removes an entry, a click shows one.
#include "toolbox/frmtool.h"

void frmtool::Command2_Click() {}
void frmtool::Command6_Click() {}
void frmtool::List1_Click() {}
