// The View menu: Grid Display frames every cell or none; Refresh puts a moved cell back.
#include "shell/frmmain.h"

void frmmain::mnugriddisplay_Click() {}
void frmmain::mnurefresh_Click() {}
