#include "ui/lightingcontroller.h"

#include "output/framesource.h"
#include "output/lightingstream.h"
#include "project/project.h"

#include <QCoreApplication>
#include <QSettings>

LightingController::LightingController(Project& project, QObject* parent)
    : QObject(parent), project_(project), frame_(std::make_shared<LiveFrame>()) {
    QSettings stored(QStringLiteral("Brightwave"), QStringLiteral("Brightwave"));
    settings_ = OutputSettings::load(stored);
    connect(&project_, &Project::cellChanged, this, &LightingController::rebuildFrame);
    connect(&project_, &Project::patchChanged, this, &LightingController::rebuildFrame);
    connect(&project_, &Project::opened, this, &LightingController::rebuildFrame);
    connect(&project_, &Project::closed, this, &LightingController::rebuildFrame);
}

LightingController::~LightingController() {
    stop();
}

void LightingController::setSettings(const OutputSettings& settings) {
    QSettings stored(QStringLiteral("Brightwave"), QStringLiteral("Brightwave"));
    settings.save(stored);
    if (settings == settings_) {
        return;
    }
    settings_ = settings;
    rebuildFrame();
    if (isRunning()) {
        stop();
        start();
    }
}

void LightingController::rebuildFrame() {
    frame_->set(pixelframes::build(project_, settings_.order, settings_.brightness));
}

void LightingController::setProblem(const QString& reason) {
    if (reason != problem_) {
        problem_ = reason;
        emit problemChanged(reason);
    }
}

void LightingController::start() {
    if (isRunning()) {
        return;
    }
    if (cid_.isEmpty()) {
        QSettings stored(QStringLiteral("Brightwave"), QStringLiteral("Brightwave"));
        cid_ = OutputSettings::sourceId(stored);
    }
    rebuildFrame();
    auto* stream = new LightingStream(settings_, cid_, frame_);
    // A thread of its own for every run: an object moved to a QThread that ran before and will run again can
    // keep state of the thread's last run (its thread-local data), which is gone; its timer then crashes.
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("lightingThread"));
    stream->moveToThread(thread_.get());
    stream_ = stream;
    connect(thread_.get(), &QThread::started, stream, &LightingStream::start);
    connect(thread_.get(), &QThread::finished, stream, &QObject::deleteLater);
    connect(stream, &LightingStream::problem, this, &LightingController::setProblem);
    connect(stream, &LightingStream::recovered, this, [this] { setProblem(QString()); });
    thread_->start();
    emit runningChanged(true);
}

void LightingController::stop() {
    if (!isRunning()) {
        return;
    }
    // The stream stops on its own thread (the terminating packets), then the thread ends and deletes it.
    QMetaObject::invokeMethod(stream_.data(), &LightingStream::stop, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    thread_.reset();
    // Its last queued reports are of a stream that is gone.
    QCoreApplication::removePostedEvents(this);
    setProblem(QString());
    emit runningChanged(false);
}
