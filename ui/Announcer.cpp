#include "Announcer.h"

#include "Accessibility.h"

#include <QEvent>

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    ui::installAccessibleInterfaces();
    setObjectName("announcer");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);  // nothing to see
    window()->installEventFilter(this);
}

void Announcer::say(const QString& text)
{
    if (text.isEmpty() || !window()->isVisible())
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
    if (pending_.isEmpty() || !window()->isActiveWindow())
        return;  // eventFilter() comes back once the window is active
    text_ = pending_.join(QStringLiteral(". "));
    pending_.clear();
    hide();
    show();  // the screen reader reads a notification as it is shown
    emit announced(text_);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // Queued rather than at once: the screen reader hears of the window's
    // activation after this event, and would cut short what came before.
    if (watched == window() && event->type() == QEvent::WindowActivate && !pending_.isEmpty())
        queueFlush();
    return QWidget::eventFilter(watched, event);
}
