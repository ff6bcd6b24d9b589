#include "ptypair.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair() {
    int slave = -1;
    char name[256] = {};
    if (openpty(&master_, &slave, name, nullptr, nullptr) != 0) {
        master_ = -1;
        return;
    }
    // A line that echoes nothing, and set apart from 9600 8N1 so that the tool's own settings show.
    termios t{};
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    t.c_cflag = (t.c_cflag & ~tcflag_t(CSIZE)) | CS7 | PARENB | CSTOPB;
    cfsetspeed(&t, B1200);
    tcsetattr(slave, TCSANOW, &t);
    // Only the tool holds the slave side, so its closing is visible here.
    ::close(slave);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    portName_ = QString::fromLocal8Bit(name);
    // Polled rather than watched: with no slave open the master reports a hang-up on every wait.
    reader_.setInterval(5);
    connect(&reader_, &QTimer::timeout, this, &PtyPair::poll);
    reader_.start();
}

PtyPair::~PtyPair() {
    unplug();
}

bool PtyPair::slaveOpen() const {
    if (master_ < 0) {
        return false;
    }
    pollfd p{master_, POLLIN, 0};
    ::poll(&p, 1, 0);
    return (p.revents & POLLHUP) == 0;
}

void PtyPair::send(const QByteArray& bytes) {
    if (master_ >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(master_, bytes.constData(), static_cast<size_t>(bytes.size()));
    }
}

void PtyPair::unplug() {
    reader_.stop();
    if (master_ >= 0) {
        ::close(master_);
        master_ = -1;
    }
}

void PtyPair::poll() {
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) {
            return;
        }
        if (!settingsAtFirstByte) {
            termios t{};
            // On the master this reads the slave's settings: the ones the tool configured.
            if (tcgetattr(master_, &t) == 0) {
                settingsAtFirstByte = t;
            }
        }
        received.append(buffer, n);
        if (!answer.isEmpty()) {
            send(answer);
        }
    }
}
