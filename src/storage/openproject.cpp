#include "shell/frmmain.h"

void frmmain::mnuopen_Click() {}
