// The end of a session at each step of the start: SIGTERM before the window
// shows, while the message about the kept files waits to open, and while it
// is open. Each time the event loop must return, with the settings file left
// as it was. The game is wired as the program wires it (app::play's
// SessionEnd, then app::Play), on a settings file of a newer version, which
// the game tells of once its window is shown.
#include "Application.h"
#include "Language.h"
#include "Play.h"
#include "ScriptedRandom.h"
#include "SessionEnd.h"
#include "Stores.h"
#include "WindowDriver.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>

using testing_support::openMessage;

namespace {

const QByteArray NewerSettings = "[General]\nformat=2\nside=X\n";

// Turns of the event loop after the signal that the game may take to end;
// then it is taken as hung, and the loop is ended from here.
constexpr int TurnsToEnd = 200;

// Counts the turns of the event loop from start() on, runs `each` at every
// turn before that, and ends the loop when it runs too long.
class Turns final : public QObject {
public:
    void start() { QTimer::singleShot(0, this, &Turns::next); }
    void whileRunning(std::function<void()> each) { each_ = std::move(each); }
    void countFromNow() { counting_ = true; }
    bool hung() const { return hung_; }

private:
    void next()
    {
        QTimer::singleShot(0, this, &Turns::next);
        if (each_)
            each_();
        if (counting_ && ++turns_ == TurnsToEnd) {
            hung_ = true;
            QCoreApplication::exit(EXIT_FAILURE);
        }
    }

    std::function<void()> each_;
    bool counting_ = false;
    int turns_ = 0;
    bool hung_ = false;
};

}  // namespace

class SessionEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sigtermAtEachStepOfTheStartEndsTheGame_data();
    void sigtermAtEachStepOfTheStartEndsTheGame();
};

void SessionEndTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    words::installTranslations(QStringLiteral("ru"));
}

void SessionEndTest::sigtermAtEachStepOfTheStartEndsTheGame_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("before the window shows") << "before";
    QTest::newRow("while the message waits to open") << "queued";
    QTest::newRow("while the message is open") << "open";
}

void SessionEndTest::sigtermAtEachStepOfTheStartEndsTheGame()
{
    QFETCH(QString, step);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settingsPath = folder.filePath("veltiro.conf");
    {
        QFile file(settingsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(NewerSettings);
    }
    store::SettingsStore settings(settingsPath);
    store::RecordsStore records(folder.filePath("records.sqlite"));
    testing_support::ScriptedRandom random;

    const app::SessionEnd sessionEnd;
    app::Play play(random, &settings, &records);
    Turns turns;
    bool messageWaited = false;
    bool messageWasOpen = false;
    // Runs `act` on the first turn after the window is shown: before the
    // message the window posts then, which runs after it.
    struct OnShow final : QObject {
        std::function<void()> act;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show && act)
                QTimer::singleShot(0, this, std::exchange(act, nullptr));
            return false;
        }
    } onShow;

    if (step == "before") {
        std::raise(SIGTERM);
        turns.countFromNow();
    } else if (step == "queued") {
        onShow.act = [&] {
            messageWaited = openMessage() == nullptr;
            std::raise(SIGTERM);
            // The signal's wake-up is served at once, as when the event
            // dispatcher comes to it before the message.
            QEvent wakeUp(QEvent::SockAct);
            QCoreApplication::sendEvent(sessionEnd.findChild<QSocketNotifier*>(), &wakeUp);
            turns.countFromNow();
        };
        play.window().installEventFilter(&onShow);
    } else {
        turns.whileRunning([&] {
            if (!messageWasOpen && openMessage()) {
                messageWasOpen = true;
                std::raise(SIGTERM);
                turns.countFromNow();
            }
        });
    }
    turns.start();
    const int status = play.run();
    play.window().removeEventFilter(&onShow);

    QVERIFY2(!turns.hung(), "the game did not end");
    QCOMPARE(status, 0);
    QCOMPARE(messageWaited, step == "queued");
    QCOMPARE(messageWasOpen, step == "open");
    QVERIFY(!play.window().isVisible());
    QCOMPARE(openMessage(), nullptr);
    QCOMPARE(settings.take(), QStringList());  // the message was due, and is gone with the game
    QFile file(settingsPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), NewerSettings);
}

QTEST_MAIN(SessionEndTest)
#include "session_end_test.moc"
