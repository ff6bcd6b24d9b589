#include "shell/frmmain.h"

void frmmain::mnusave_Click() {}
