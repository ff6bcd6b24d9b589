#pragma once

#include "output/outputsettings.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <memory>

class LightingStream;
class LiveFrame;
class Project;

// Start Lighting / Stop Lighting: streams what the design surface shows to the output of the Lighting Output
// window. The stream runs on a thread of its own, so that a busy window (a long save) delays no frame; the
// frame it sends is rebuilt here whenever a cell or the patch changes, and so shows at the next frame.
class LightingController : public QObject {
    Q_OBJECT
public:
    explicit LightingController(Project& project, QObject* parent = nullptr);
    ~LightingController() override;

    const OutputSettings& settings() const { return settings_; }
    // Kept in the user's settings; a running stream goes on with the new output.
    void setSettings(const OutputSettings& settings);

    bool isRunning() const { return thread_ && thread_->isRunning(); }
    void start();
    // Sends the terminating packets and waits for the stream's thread to end.
    void stop();

    // The reason frames do not go out now, "" while they do.
    const QString& problem() const { return problem_; }

signals:
    void runningChanged(bool running);
    // Frames stopped going out (reason set) or go out again (reason empty).
    void problemChanged(const QString& reason);

private:
    void rebuildFrame();
    void setProblem(const QString& reason);

    Project& project_;
    OutputSettings settings_;
    QByteArray cid_;
    std::shared_ptr<LiveFrame> frame_;
    std::unique_ptr<QThread> thread_;
    QPointer<LightingStream> stream_;
    QString problem_;
};
