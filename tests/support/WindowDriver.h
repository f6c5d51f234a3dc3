// Drives the game's window as a player and the window system would, and
// reads what it shows: the helpers every window test shares. A test class
// derives from WindowDriver and starts a game in its window as the program
// does (start(): app::Play); the free functions serve tests that run their
// windows otherwise (several at once, or app::play's own).
//
// Nothing in the game waits in an event loop of its own: a dialog or message
// opens over the window and the call that opened it returns, so a test acts
// on what is open straight after (openMessage(), openFrom()).
#pragma once

#include "BoardView.h"
#include "MainWindow.h"
#include "Play.h"
#include "SquareLabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace testing_support {

// The dialog or message box open over the game now (the topmost), if any.
inline QWidget* openWindow()
{
    return QApplication::activeModalWidget();
}

// The message box open over the game now, if the topmost open window is one.
inline QMessageBox* openMessage()
{
    return qobject_cast<QMessageBox*>(openWindow());
}

// Waits until `window` is the active window, as it becomes once the window
// system has handed it the keys (a window-modal box or dialog: its parent
// counts as active meanwhile for QTest::qWaitForWindowActive).
inline bool activated(QWidget& window)
{
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// How many pixels of `image` have exactly this colour.
inline int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    return count;
}

// The button of a message box with this caption.
inline QAbstractButton* buttonCaptioned(QWidget& box, const QString& caption)
{
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// Closes every message box open over the game, the topmost first and those
// that open as one closes, with `key` (Enter: its default button); returns
// their texts in the order they were answered.
inline QStringList answerMessages(Qt::Key key = Qt::Key_Return)
{
    QStringList texts;
    for (int most = 20; most > 0; --most) {
        QMessageBox* box = openMessage();
        if (!box)
            break;
        texts << box->text();
        QTest::keyClick(box, key);
    }
    return texts;
}

// The options dialog's "Играть количество раундов" field and a radio item of
// one of its groups ("sideGroup", "ruleGroup") or of the players dialog
// (group null).
inline QLineEdit& roundsField(QWidget& dialog)
{
    return *dialog.findChild<QLineEdit*>("roundsField");
}

inline QRadioButton& radio(QWidget& dialog, const char* group, int index)
{
    QWidget& in = group ? *dialog.findChild<QGroupBox*>(group) : dialog;
    return *in.findChildren<QRadioButton*>().at(index);
}

// "Рекорды" in `window`: what the records box shows, closed again with Escape.
inline QString recordsShown(MainWindow& window)
{
    window.findChild<QAction*>("records")->trigger();
    QMessageBox* box = openMessage();
    if (!box)
        return QStringLiteral("(no records box)");
    const QString shown = box->text();
    QTest::keyClick(box, Qt::Key_Escape);
    return shown;
}

class WindowDriver {
protected:
    // Starts a game in its window as the program does, with these draws and
    // stores (none: nothing is read or kept), and shows it, active.
    void start(game::RandomSource& random, store::SettingsStore* settings = nullptr,
               store::RecordsStore* records = nullptr)
    {
        makeGame(random, settings, records);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }
    // The same, without showing the window.
    void makeGame(game::RandomSource& random, store::SettingsStore* settings = nullptr,
                  store::RecordsStore* records = nullptr)
    {
        play_.reset();
        play_ = std::make_unique<app::Play>(random, settings, records);
        window_ = &play_->window();
    }
    // Ends the game started, without closing its window first.
    void stop()
    {
        play_.reset();
        window_ = nullptr;
    }
    MainWindow& window() const { return *window_; }
    BoardView& boardView() const { return *window_->findChild<BoardView*>("board"); }
    SquareLabel& square(game::Square at) const { return boardView().square(at); }
    // "square11" .. "square33"
    SquareLabel& squareNamed(const char* name) const { return *window_->findChild<SquareLabel*>(name); }
    QTimer& timer() const { return *window_->findChild<QTimer*>("revealTimer"); }
    QString score() const { return window_->findChild<QLabel*>("scoreLine")->text(); }
    QLabel& statusLine() const { return *window_->findChild<QLabel*>("statusLine"); }
    QAction& menuItem(const char* name) const { return *window_->findChild<QAction*>(name); }
    // The marks as the squares show them; a computer's mark on its way is
    // not shown yet.
    game::Board board() const
    {
        game::Board shown;
        for (const game::Square at : game::AllSquares)
            shown[at] = square(at).mark();
        return shown;
    }
    // The pointer over the board is the desktop's busy one, as while the
    // computer's mark is on its way: what "the board is locked" looks like.
    bool busyPointer() const { return boardView().cursor().shape() == Qt::BusyCursor; }

    // The reveal delay runs out.
    void tick() const { QMetaObject::invokeMethod(&timer(), "timeout"); }
    void click(const char* name) const { QTest::mouseClick(&squareNamed(name), Qt::LeftButton); }
    // Presses a key where the keyboard focus is, as a player would. The
    // offscreen platform does not give the activation back after a dialog
    // closes, as a window manager does, so the driver does.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        if (!QApplication::focusWidget())
            reactivate();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Types a key as the window system delivers it: to the open menu, else
    // to the focus widget of the active window. A letter carries its text,
    // which a menu matches access keys by.
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        const QString text = key >= 0x80 && key < 0x10000 ? QString(QChar(key)).toLower() : QString();
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (text.isEmpty())
                QTest::keyClick(popup, Qt::Key(key), modifiers);
            else
                QTest::sendKeyEvent(QTest::Click, popup, Qt::Key(key), text, modifiers);
            return;
        }
        QWindow* active = QGuiApplication::focusWindow();
        if (!active || !active->isVisible()) {
            reactivate();
            active = window_->windowHandle();
        }
        if (text.isEmpty())
            QTest::keyClick(active, Qt::Key(key), modifiers);
        else
            QTest::sendKeyEvent(QTest::Click, active, Qt::Key(key), text, modifiers);
    }
    // Gives the activation back to the game's window, as a window manager
    // does after a dialog closes. After a dialog that is only hidden, the
    // offscreen platform even leaves its focus with the dialog's window.
    void reactivate() const
    {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        if (!window_->isActiveWindow()) {
            // Asked once more, it takes the focus from the hidden dialog.
            window_->windowHandle()->requestActivate();
            QCoreApplication::processEvents();
        }
        QVERIFY(window_->isActiveWindow());
    }

    // Chooses a menu item that opens a dialog or a message, and returns what
    // opened.
    QWidget& openFrom(const char* item) const
    {
        menuItem(item).trigger();
        QWidget* opened = openWindow();
        if (!opened)
            qFatal("\"%s\" opened nothing", item);
        return *opened;
    }
    // "Игроки": chooses the opponent (0 the computer, 1 the unbeatable one,
    // 2 two players) and OK.
    void chooseOpponent(int index) const
    {
        QWidget& dialog = openFrom("players");
        radio(dialog, nullptr, index).click();
        QTest::keyClick(&dialog, Qt::Key_Return);
    }
    // "Настройки": a match rule (0 total rounds, 1 a lead, 2 first to win)
    // with its number typed, and OK.
    void chooseMatch(int rule, const QString& rounds) const
    {
        QWidget& dialog = openFrom("settings");
        radio(dialog, "ruleGroup", rule).click();
        roundsField(dialog).setText(rounds);
        QTest::keyClick(&dialog, Qt::Key_Return);
    }
    // "Рекорды": what the records box shows, closed again with Escape.
    QString recordsShown() const { return testing_support::recordsShown(*window_); }

private:
    std::unique_ptr<app::Play> play_;
    MainWindow* window_ = nullptr;
};

}  // namespace testing_support
