#include "ui/form.h"

#include "ui/forms.h"
#include "ui/frmmain.h"

#include "core/twips.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

Form::Form(Forms& f) : forms(f) {}

Form::~Form() {
    // Windows of child forms belong to the frame's area; deleting our own here keeps teardown orderly.
    delete sub_.data();
    delete window_.data();
}

void Form::load() {
    if (isLoaded() || loading_) {
        return;
    }
    loading_ = true;
    QWidget* w = createWindow();
    window_ = w;
    if (isMdiChild()) {
        sub_ = forms.frmmain->mdiArea()->addSubWindow(w);
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        sub_->setObjectName(w->objectName() + QStringLiteral("_frame"));
        // The frame starts around the window's designed client area; left alone it shrinks to a title bar.
        sub_->resize(w->size().grownBy(sub_->contentsMargins()));
    }
    Form_Load();
    loading_ = false;
}

void Form::Unload() {
    if (!isLoaded()) {
        return;
    }
    Form_Unload();
    QWidget* top = sub_ ? static_cast<QWidget*>(sub_.data()) : window_.data();
    // The old controls must not act any more between now and their deletion.
    for (QTimer* timer : window_->findChildren<QTimer*>()) {
        timer->stop();
    }
    top->hide();
    if (sub_) {
        forms.frmmain->mdiArea()->removeSubWindow(sub_);
    }
    // Deleted later: Unload may run inside one of the window's own handlers.
    top->deleteLater();
    if (top != window_.data()) {
        window_->deleteLater();
    }
    window_.clear();
    sub_.clear();
    controlsDestroyed();
}

QWidget* Form::window() {
    load();
    return window_;
}

void Form::Show() {
    load();
    if (sub_) {
        sub_->show();
        sub_->raise();
    }
    window_->show();
    window_->raise();
}

void Form::Hide() {
    if (!isLoaded()) {
        return;
    }
    if (sub_) {
        sub_->hide();
    } else {
        window_->hide();
    }
}

void Form::ShowModal() {
    load();
    auto* dialog = qobject_cast<QDialog*>(window_.data());
    Q_ASSERT(dialog);
    if (dialog) {
        QPointer<QDialog> guard = dialog;
        dialog->setModal(true);
        dialog->exec();
    }
}

void Form::Move(double left, double top, double width, double height) {
    load();
    QWidget* w = sub_ ? static_cast<QWidget*>(sub_.data()) : window_.data();
    const int pw = width < 0 ? w->width() : units::px(width);
    const int ph = height < 0 ? w->height() : units::px(height);
    w->setGeometry(units::px(left), units::px(top), pw, ph);
}
