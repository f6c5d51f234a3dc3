#include "SessionEnd.h"

#include <QApplication>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

namespace app {
namespace {

constexpr std::array Signals{SIGTERM, SIGHUP, SIGINT};

// A signal handler may do almost nothing: it writes one byte into a socket
// pair, and the event loop reads it from the other end.
int signalPipe[2] = {-1, -1};

extern "C" void onSignal(int number)
{
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

SessionEnd::SessionEnd(QObject* parent) : QObject(parent)
{
    Q_ASSERT(signalPipe[0] < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;  // the signals keep their usual effect
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalled);

    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the handler runs once; a second signal has its usual effect.
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals.at(i), &action, &previous_.at(i));
}

SessionEnd::~SessionEnd()
{
    if (!notifier_)
        return;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals.at(i), &previous_.at(i), nullptr);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void SessionEnd::signalled()
{
    char byte = 0;
    while (::read(signalPipe[1], &byte, 1) > 0) {
    }
    // As at the end of a desktop session: every window is closed (the main
    // window closes what is open over it, and no message opens any more),
    // and the event loop returns.
    QApplication::closeAllWindows();
}

}  // namespace app
