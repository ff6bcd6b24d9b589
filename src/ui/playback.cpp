// Script playback: Go, Pause and Stop, the timer's tick and the position slider. Playback only changes
// which cells are lit; it never writes to the project's files.
#include "ui/frmtool.h"

#include "ui/forms.h"
#include "ui/frmmain.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

void showRunMenu(frmmain& main, bool playing) {
    main.mnugo->setEnabled(!playing);
    main.mnustop->setEnabled(playing);
    main.mnupause->setEnabled(playing);
}

// The buttons of the script frame and the Run menu in one of the two states.
void showPlaying(frmtool& tool, frmmain& main, bool playing) {
    tool.Command4->setEnabled(!playing);
    tool.Command7->setEnabled(playing);
    tool.Command5->setEnabled(playing);
    tool.Command2->setEnabled(!playing);
    tool.Command6->setEnabled(!playing);
    showRunMenu(main, playing);
}

} // namespace

// Without an open project the tool box is not loaded, and the Run menu leaves it so: loaded here, it would
// keep no project's colours as the remembered ones of the next project, whose showing loads nothing again.

// Go shows nothing itself: the first tick, one interval later, shows entry 0.
void frmtool::Command4_Click() {
    solanlaptam = 0;
    if (!isLoaded()) {
        showRunMenu(*forms.frmmain, true);
        return;
    }
    Slider1->setMaximum(List1->count());
    Timer1->start();
    showPlaying(*this, *forms.frmmain, true);
}

// Paused is playing with the timer off: buttons, menus and the position stay as they are.
void frmtool::Command5_Click() {
    if (!isLoaded()) {
        return;
    }
    if (Timer1->isActive()) {
        Timer1->stop();
    } else {
        Timer1->start();
    }
}

// The last entry shown stays on the surface and selected; the position is kept until the next Go.
void frmtool::Command7_Click() {
    if (!isLoaded()) {
        showRunMenu(*forms.frmmain, false);
        return;
    }
    Timer1->stop();
    showPlaying(*this, *forms.frmmain, false);
}

void frmtool::Timer1_Timer() {
    load();
    const int count = List1->count();
    if (solanlaptam < 0 || solanlaptam >= count) {
        // Nothing at this position (an empty list, or entries deleted during playback): start over.
        solanlaptam = 0;
        Slider1->setValue(0);
        return;
    }
    setListIndex(solanlaptam);
    const int next = solanlaptam + 1;
    if (next >= count || next > std::numeric_limits<std::int16_t>::max()) {
        solanlaptam = 0;
        Slider1->setValue(0);
    } else {
        solanlaptam = static_cast<std::int16_t>(next);
    }
}

// Position p selects line p - 1, whose click handler then puts the knob there: one step before the
// user's choice. Position 0 selects nothing; a position past the last line selects the last line.
void frmtool::Slider1_Scroll() {
    load();
    const int position = Slider1->value();
    const int count = List1->count();
    if (position <= 0 || count == 0) {
        setListIndex(-1);
        return;
    }
    setListIndex(std::min(position, count) - 1);
}
