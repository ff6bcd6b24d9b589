#pragma once

#include "core/result.h"
#include "export/signexport.h"

#include <QCoreApplication>

class QWidget;

// The progress window of an animation export. The frames are drawn and written off the main thread
// (QtConcurrent, watched by a QFutureWatcher) while a window-modal dialog shows how far the export has come;
// its Cancel ends the export with no file. The windows stay painted meanwhile, and the commands of the window
// wait behind the dialog.
class ExportProgress {
    Q_DECLARE_TR_FUNCTIONS(ExportProgress)

public:
    static Result<SignExport::Animation> writeAnimation(QWidget* window, render::ScriptFrames& frames,
                                                        const QString& path);
};
