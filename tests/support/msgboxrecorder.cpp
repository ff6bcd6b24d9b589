#include "msgboxrecorder.h"

MsgBoxRecorder::MsgBoxRecorder()
    : guard_([this](const msgbox::Call& call) {
          calls << call;
          if (onShow) {
              onShow(call);
          }
          return answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
      }) {}
