// How long the computer's cross really takes to appear: plays moves through
// the real main window and its real timer, wired as the program wires it
// (app::Play), and reports the spread of the time from the player's move to
// the reveal.
//
//   veltiro_reveal_delay [MOVES]      (20 by default; runs offscreen)
#include "Application.h"
#include "BoardView.h"
#include "ClockRandom.h"
#include "Play.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::setUpApplication(application);
    const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    game::ClockRandom random;
    app::Play play(random);  // no stores: nothing is read or kept
    play.window().show();
    auto* timer = play.window().findChild<QTimer*>("revealTimer");
    auto* board = play.window().findChild<BoardView*>("board");

    std::vector<double> delays;
    while (static_cast<int>(delays.size()) < moves) {
        // Messages of a round's end are answered at once, so that only the
        // delay is timed.
        while (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
        const game::GameState& s = play.game().state();
        const auto free = std::find_if(game::AllSquares.begin(), game::AllSquares.end(),
                                       [&](game::Square q) { return s.board[q] == game::Mark::None; });
        QElapsedTimer clock;
        QEventLoop wait;
        QObject::connect(timer, &QTimer::timeout, &wait, &QEventLoop::quit);
        emit board->squareChosen(*free);
        clock.start();  // the delay starts as the move returns
        if (!timer->isActive())
            continue;
        wait.exec();
        delays.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    std::sort(delays.begin(), delays.end());
    const double median = delays.at(delays.size() / 2);
    std::printf("reveal delay over %zu moves: min %.2f ms, median %.2f ms, max %.2f ms "
                "(goal 1000 ± 10 ms)\n",
                delays.size(), delays.front(), median, delays.back());
    const bool held = delays.front() >= 990.0 && delays.back() <= 1010.0;
    return held ? EXIT_SUCCESS : EXIT_FAILURE;
}
