#include "project/player.h"

#include "project/project.h"

#include <algorithm>
#include <limits>

Player::Player(Project& project, QObject* parent) : QObject(parent), project_(project) {
    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &Player::tick);
    connect(&project_, &Project::closed, this, [this] {
        timer_.stop();
        resetSlider();
    });
}

void Player::go() {
    position_ = 0;
    playing_ = true;
    if (project_.isOpen()) {
        sliderMaximum_ = static_cast<int>(project_.entries().size());
        sliderValue_ = std::min(sliderValue_, sliderMaximum_);
        timer_.start();
        emit sliderChanged();
    }
    emit playingChanged(true);
}

void Player::pause() {
    if (!project_.isOpen() || !playing_) {
        return;
    }
    if (timer_.isActive()) {
        timer_.stop();
    } else {
        timer_.start();
    }
}

void Player::stop() {
    timer_.stop();
    playing_ = false;
    emit playingChanged(false);
}

void Player::tick() {
    const int count = static_cast<int>(project_.entries().size());
    if (position_ < 0 || position_ >= count) {
        // Nothing at this position (an empty list, or entries deleted during playback): start over.
        position_ = 0;
        setSlider(0);
        return;
    }
    showEntry(position_);
    const int next = position_ + 1;
    if (next >= count || next > std::numeric_limits<std::int16_t>::max()) {
        position_ = 0;
        setSlider(0);
    } else {
        position_ = static_cast<std::int16_t>(next);
    }
}

void Player::showEntry(int index) {
    if (index < 0 || index >= project_.entries().size()) {
        return;
    }
    // A list longer than a 16-bit position reaches keeps the last position it could hold.
    if (index <= std::numeric_limits<std::int16_t>::max()) {
        position_ = static_cast<std::int16_t>(index);
    }
    // Above the slider's maximum (before the first Go it is 10) the knob stays at its end.
    setSlider(std::min(index, sliderMaximum_));
    project_.selectEntry(index);
    project_.showEntry(project_.entries().at(index));
}

void Player::moveSlider(int value) {
    sliderValue_ = std::clamp(value, 0, sliderMaximum_);
    const int count = static_cast<int>(project_.entries().size());
    if (value <= 0 || count == 0) {
        project_.selectEntry(-1);
        emit sliderChanged();
        return;
    }
    showEntry(std::min(value, count) - 1);
}

void Player::setSlider(int value) {
    sliderValue_ = value;
    emit sliderChanged();
}

void Player::resetSlider() {
    sliderMaximum_ = 10;
    sliderValue_ = 0;
    emit sliderChanged();
}
