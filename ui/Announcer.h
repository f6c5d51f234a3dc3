// What a screen reader says without the focus moving: the computer's mark,
// a drawn round, the score, a new match.
//
// Orca speaks an object with the notification role when it is shown, and
// reads its name then, when it comes to the event: under load, a second or
// more later. So each announcement shows a notification of its own words,
// taking turns among a few, and a late reader still finds the words it was
// shown with rather than the next announcement's. The notifications take no
// room on screen and never the focus.
//
// Everything said during one turn of the event loop becomes one
// announcement ("нолик. Ничья. Вы 1 : 1 Компьютер"). While the window is not
// active (a message box is closing, a dialog is open, another program is in
// front) announcements wait: a screen reader cuts its speech short when the
// active window changes, and reads the waiting ones once the window is
// active again.
#pragma once

#include <QObject>
#include <QStringList>
#include <QWidget>

#include <array>

class QLabel;

// One announcement, for assistive technology only (Accessibility.h): a
// notification holding a label with the words. Orca speaks the label's
// words after "уведомление", shows them on a braille display and keeps them
// among its recent notifications; a notification's own name it only speaks.
class Notification final : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget* parent);

    QString text() const;
    // Shows the notification again with these words.
    void announce(const QString& text);

private:
    QLabel* words_;
};

class Announcer final : public QObject {
    Q_OBJECT

public:
    // The notifications go into `parent`, whose window must be the one the
    // player plays in.
    explicit Announcer(QWidget* parent);

    // Adds `text` to what is said at the end of this turn of the event loop.
    // Nothing is said before the window has been shown: the screen reader
    // reads the window itself as it opens.
    void say(const QString& text);
    // Says what waits now, if the window is active; say() does so by itself
    // at the end of the turn. Called before a message box opens, so that the
    // words come before the box's.
    void flush();
    // The notification shown last, and its words.
    const Notification& lastShown() const { return *notifications_.at(last_); }
    QString text() const { return lastShown().text(); }
    // What waits to be said.
    const QStringList& pending() const { return pending_; }

    // The most announcements kept while the window is not active; older
    // ones give way to newer ones.
    static constexpr qsizetype MaxPending = 4;
    // How many announcements pass before a notification's words change.
    static constexpr std::size_t Turns = 4;

signals:
    // A notification was shown with these words.
    void announced(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void queueFlush();

    QWidget& window_;
    std::array<Notification*, Turns> notifications_{};
    std::size_t last_ = 0;
    QStringList pending_;
    bool flushQueued_ = false;
};
