// Drives the main window as a player and the window system would, and reads
// what it shows: the helpers every window test shares. A test class derives
// from it and hands it the window it made (drive()).
#pragma once

#include "BoardView.h"
#include "MainWindow.h"
#include "SquareLabel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

namespace testing_support {

class WindowDriver {
protected:
    void drive(MainWindow& window) { window_ = &window; }

    BoardView& boardView() const { return *window_->findChild<BoardView*>("board"); }
    SquareLabel& square(game::Square at) const { return boardView().square(at); }
    // "square11" .. "square33"
    SquareLabel& squareNamed(const char* name) const { return *window_->findChild<SquareLabel*>(name); }
    QTimer& timer() const { return *window_->findChild<QTimer*>("revealTimer"); }
    QString score() const { return window_->findChild<QLabel*>("scoreLine")->text(); }
    QLabel& statusLine() const { return *window_->findChild<QLabel*>("statusLine"); }
    QAction& menuItem(const char* name) const { return *window_->findChild<QAction*>(name); }
    // The reveal delay runs out.
    void tick() const { QMetaObject::invokeMethod(&timer(), "timeout"); }
    void click(const char* name) const { QTest::mouseClick(&squareNamed(name), Qt::LeftButton); }
    // Presses a key where the keyboard focus is, as a player would. The
    // offscreen platform does not give the activation back after a modal
    // closes, as a window manager does, so the driver does.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        if (!QApplication::focusWidget()) {
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_));
        }
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

private:
    MainWindow* window_ = nullptr;
};

}  // namespace testing_support
