// The end of a session: SIGTERM, SIGHUP and SIGINT (a logout, a closed
// terminal, Ctrl+C) close the game's windows as a window manager does, so
// that the game ends the ordinary way. The same signal a second time ends the
// program at once, as it would without this.
#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace app {

class SessionEnd final : public QObject {
    Q_OBJECT

public:
    // Takes over the three signals; only one SessionEnd may exist at a time.
    explicit SessionEnd(QObject* parent = nullptr);
    // Gives the signals back to the handlers they had before.
    ~SessionEnd() override;

    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    void signalled();

    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, 3> previous_{};
};

}  // namespace app
