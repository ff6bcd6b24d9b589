#include "ui/forms.h"

#include "ui/frmflash.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"

#include "ui/fonts.h"

#include <QApplication>

Forms::Forms()
    : frmmain(std::make_unique<::frmmain>(*this)), frmflash(std::make_unique<::frmflash>(*this)),
      frmwork(std::make_unique<::frmwork>(*this)), frmtool(std::make_unique<::frmtool>(*this)),
      frmnew(std::make_unique<::frmnew>(*this)), endProcess([](int code) { QCoreApplication::exit(code); }) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setFont(interfaceFont());
    }
    // The main window is the start-up form: it is loaded (its load handler runs) as the run begins.
    frmmain->load();
}

Forms::~Forms() {
    frmnew.reset();
    frmtool.reset();
    frmwork.reset();
    frmflash.reset();
    frmmain.reset();
}
