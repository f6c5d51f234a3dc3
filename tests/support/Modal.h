// Helpers for driving modal windows in QtTest: a modal runs its own event
// loop, so the test acts on it from a queued call.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace testing_support {

// Runs `act` on the next modal window once its own event loop is running.
inline void whenModalOpens(std::function<void(QWidget&)> act, int triesLeft = 50)
{
    QTimer::singleShot(0, [act = std::move(act), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(*modal);
        else if (triesLeft > 0)
            whenModalOpens(std::move(act), triesLeft - 1);
    });
}

// The button of a message box with this caption.
inline QAbstractButton* buttonCaptioned(QWidget& box, const QString& caption)
{
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// Answers every message box that opens with its default (Enter), noting its
// text, until the object is destroyed.
class MessageAnswerer : public QObject {
public:
    MessageAnswerer()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        timer_.start(0);
    }
    QStringList texts;

private:
    QTimer timer_;
};

}  // namespace testing_support
