// The one-second pause before the computer's mark is shown. A precise
// single-shot timer (a coarse one may be 50 ms off), named "revealTimer".
#pragma once

#include <QObject>

class QTimer;

class RevealDelay final : public QObject {
    Q_OBJECT

public:
    explicit RevealDelay(QObject* parent);

    // Starts the delay afresh, or stops it.
    void setRunning(bool running);

signals:
    // The delay ran out: time to show the computer's mark.
    void due();

private:
    QTimer* timer_ = nullptr;
};
