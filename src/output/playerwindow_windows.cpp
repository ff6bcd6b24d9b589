#include "output/playerwindow.h"

#include <windows.h>

// Windows takes the window's rectangle in the screen's own pixels, whatever the scale Qt draws at.
void PlayerWindow::placeNatively() {
    SetWindowPos(reinterpret_cast<HWND>(winId()), HWND_TOPMOST, physical_.x(), physical_.y(), physical_.width(),
                 physical_.height(), SWP_NOACTIVATE);
}
