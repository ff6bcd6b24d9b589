#include "shell/frmmain.h"

void frmmain::KhoiTaoDuongDanFile(QString&) {}
void frmmain::KhoiTaoCell(QString&) {}
void frmmain::KetThucLuu(QString&) {}
void frmmain::KetThucMo(QString&) {}
