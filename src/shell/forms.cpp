#include "shell/forms.h"

#include "device/frmcheckcom.h"
#include "device/frmoption.h"
#include "shell/frmflash.h"
#include "shell/frmmain.h"
#include "storage/frmnew.h"
#include "surface/frmwork.h"
#include "toolbox/frmtool.h"

#include "common/fonts.h"

#include <QApplication>

Forms::Forms()
    : frmmain(std::make_unique<::frmmain>(*this)), frmflash(std::make_unique<::frmflash>(*this)),
      frmwork(std::make_unique<::frmwork>(*this)), frmtool(std::make_unique<::frmtool>(*this)),
      frmnew(std::make_unique<::frmnew>(*this)), frmcheckcom(std::make_unique<::frmcheckcom>(*this)),
      frmoption(std::make_unique<::frmoption>(*this)), endProcess([](int code) { QCoreApplication::exit(code); }) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setFont(interfaceFont());
    }
    // The main window is the start-up form: it is loaded (its load handler runs) as the run begins.
    frmmain->load();
}

Forms::~Forms() {
    frmoption.reset();
    frmcheckcom.reset();
    frmnew.reset();
    frmtool.reset();
    frmwork.reset();
    frmflash.reset();
    frmmain.reset();
}
