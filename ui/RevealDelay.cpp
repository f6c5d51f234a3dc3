/*
 * Wraps a child QTimer whose timeout is passed on as due(). Starting it while it runs begins the
 * full 1000 ms again, so only one due() follows.
 */
#include "RevealDelay.h"

#include <QTimer>

#include <chrono>

namespace {

constexpr std::chrono::milliseconds Delay{1000};

}  // namespace

RevealDelay::RevealDelay(QObject* parent) : QObject(parent), timer_(new QTimer(this))
{
    timer_->setObjectName("revealTimer");
    timer_->setInterval(Delay);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &RevealDelay::due);
}

void RevealDelay::setRunning(bool running)
{
    if (running)
        timer_->start();
    else
        timer_->stop();
}
