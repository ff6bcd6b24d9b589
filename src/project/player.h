#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

class Project;

// Script playback: Go, Pause and Stop, the tick every 100 ms that shows the entry at the playback position
// and moves on in a loop, and the position slider. Playback only changes which cells are lit.
//
// Playing is the state the Run menu shows; the timer ticks only while playing, not paused, and a project is
// open. Closing the project stops the timer and puts the slider back at its start (0 to 10), but keeps the
// playing state and the position until Stop and Go.
class Player : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 100;

    explicit Player(Project& project, QObject* parent = nullptr);

    bool isPlaying() const { return playing_; }
    bool isTicking() const { return timer_.isActive(); }
    // The entry the next tick shows.
    int position() const { return position_; }
    void setPosition(int position) { position_ = static_cast<std::int16_t>(position); }

    int sliderMaximum() const { return sliderMaximum_; }
    int sliderValue() const { return sliderValue_; }

    // Go shows nothing itself: the first tick, one interval later, shows entry 0.
    void go();
    // Paused is playing with the timer off: the position stays.
    void pause();
    // The last entry shown stays on the surface and selected; the position is kept until the next Go.
    void stop();
    void tick();

    // Selects and shows an entry (a click on its line): it becomes the position and the knob goes there.
    void showEntry(int index);
    // The user moved the knob to value: position p selects entry p - 1, whose showing puts the knob one step
    // before the user's choice; 0 selects nothing; past the last entry selects the last.
    void moveSlider(int value);

    QTimer& timer() { return timer_; }

signals:
    void playingChanged(bool playing);
    void sliderChanged();

private:
    void setSlider(int value);
    void resetSlider();

    Project& project_;
    QTimer timer_;
    bool playing_ = false;
    std::int16_t position_ = 0;
    int sliderMaximum_ = 10;
    int sliderValue_ = 0;
};
