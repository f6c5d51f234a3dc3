// What a screen reader says without the focus moving: the computer's mark,
// a drawn round, the score, a new match.
//
// Orca speaks an object with the notification role when it is shown, so an
// announcement hides the notification, gives it the new words and shows it
// again. The notification takes no room on screen and never the focus.
//
// Everything said during one turn of the event loop becomes one
// notification ("нолик. Ничья. Вы 1 : 1 Компьютер"), so that no announcement
// replaces another before the screen reader has read it. While the window is
// not active (a message box is closing, a dialog is open, another program is
// in front) announcements wait: a screen reader cuts its speech short when
// the active window changes, and reads the waiting ones once the window is
// active again.
#pragma once

#include <QStringList>
#include <QWidget>

class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Adds `text` to what is said at the end of this turn of the event loop.
    // Nothing is said before the window has been shown: the screen reader
    // reads the window itself as it opens.
    void say(const QString& text);
    // Says what waits now, if the window is active; say() does so by itself
    // at the end of the turn. Called before a message box opens, so that the
    // words come before the box's.
    void flush();
    // The words of the last announcement: the notification's accessible name.
    QString text() const { return text_; }
    // What waits to be said.
    const QStringList& pending() const { return pending_; }

    // The most announcements kept while the window is not active; older
    // ones give way to newer ones.
    static constexpr qsizetype MaxPending = 4;

signals:
    // The notification was shown with these words.
    void announced(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void queueFlush();

    QStringList pending_;
    QString text_;
    bool flushQueued_ = false;
};
