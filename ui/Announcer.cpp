#include "Announcer.h"


#include <QEvent>
#include <QLabel>

Notification::Notification(QWidget* parent) : QWidget(parent), words_(new QLabel(this))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);  // nothing to see
    words_->setGeometry(0, 0, 0, 0);
}

QString Notification::text() const
{
    return words_->text();
}

void Notification::announce(const QString& text)
{
    words_->setText(text);
    hide();
    show();  // the screen reader reads a notification as it is shown
}

Announcer::Announcer(QWidget* parent) : QObject(parent), window_(*parent->window())
{
    setObjectName("announcer");
    for (std::size_t i = 0; i < notifications_.size(); ++i) {
        notifications_.at(i) = new Notification(parent);
        notifications_.at(i)->setObjectName(QStringLiteral("notification%1").arg(i + 1));
    }
    window_.installEventFilter(this);
}

void Announcer::say(const QString& text)
{
    if (text.isEmpty() || !window_.isVisible())
        return;
    if (!pending_.isEmpty() && pending_.back() == text)
        return;  // the same words twice in a row tell nothing new
    pending_ << text;
    while (pending_.size() > MaxPending)
        pending_.removeFirst();
    queueFlush();
}

void Announcer::queueFlush()
{
    if (flushQueued_)
        return;
    flushQueued_ = true;
    QMetaObject::invokeMethod(this, &Announcer::flush, Qt::QueuedConnection);
}

void Announcer::flush()
{
    flushQueued_ = false;
    if (pending_.isEmpty() || !window_.isActiveWindow())
        return;  // eventFilter() comes back once the window is active
    const QString text = pending_.join(QStringLiteral(". "));
    pending_.clear();
    last_ = (last_ + 1) % notifications_.size();
    notifications_.at(last_)->announce(text);
    emit announced(text);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // Queued rather than at once: the screen reader hears of the window's
    // activation after this event, and would cut short what came before.
    if (watched == &window_ && event->type() == QEvent::WindowActivate && !pending_.isEmpty())
        queueFlush();
    return QObject::eventFilter(watched, event);
}
