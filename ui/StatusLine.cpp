#include "StatusLine.h"

#include "Look.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace {

// Room above and below the text; the rule between the score and the line
// is drawn in the room above.
constexpr QMargins TextMargins{0, 5, 0, 5};

// The desktop's own font, as its programs' status bars use: the size the
// player chose, and the face the menu already has loaded.
QFont statusFont()
{
    return QApplication::font();
}

}  // namespace

StatusLine::StatusLine(QLabel& scoreLine)
    : QLabel(&scoreLine),
      scoreLine_(scoreLine),
      designedScoreHeight_(scoreLine.height()),
      designedClientHeight_(scoreLine.parentWidget()->height())
{
    setObjectName("statusLine");
    setFont(statusFont());
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setContentsMargins(TextMargins);
    look::setColour(*this, QPalette::WindowText, look::MoneyGreen);
    setFocusPolicy(Qt::NoFocus);
    refresh();
}

void StatusLine::showInWindow(bool shown)
{
    shown_ = shown;
    refresh();
}

void StatusLine::showPlay(const game::Game& game)
{
    facts_.toMove = game.sideToMove();
    facts_.awaiting = game.awaiting();
    facts_.rule = game.options().rule;
    facts_.rounds = game.options().rounds;
    facts_.roundsPlayed = game.score().match.played;
    facts_.roundLeftOut = game.roundLeftOut();
    refresh();
}

void StatusLine::inputArrives()
{
    facts_.refused.reset();
    facts_.readOut.reset();
    refresh();
}

void StatusLine::markPlaced()
{
    facts_.lastRound.reset();
    refresh();
}

void StatusLine::roundEnded(game::Mark winner)
{
    facts_.lastRound = winner;
    refresh();
}

void StatusLine::matchStarted()
{
    facts_.lastRound.reset();
    refresh();
}

void StatusLine::squareRefused(game::Refusal why)
{
    facts_.refused = why;
    refresh();
}

void StatusLine::boardReadOut(const game::Board& shown)
{
    facts_.readOut = shown;
    refresh();
}

void StatusLine::refresh()
{
    const QString words = StatusWording::text(facts_);
    if (words == text() && shown_ == fittedShown_)
        return;  // fitted already
    setText(words);
    fittedShown_ = shown_;
    // The status bar a screen reader knows is named by the score and these words.
    QAccessibleEvent renamed(&scoreLine_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // As tall as two lines of text always, so that the window keeps its
    // height as the words change; taller only for longer words.
    const QRect twoLines = fontMetrics().boundingRect(QRect(0, 0, scoreLine_.width(), 1000),
                                                      Qt::TextWordWrap, QStringLiteral("X\nX"));
    const int least = twoLines.height() + TextMargins.top() + TextMargins.bottom();
    const int height = shown_ ? std::max(least, heightForWidth(scoreLine_.width())) : 0;
    setGeometry(0, designedScoreHeight_, scoreLine_.width(), height);
    setVisible(shown_);
    // The window's layout gives the window the client area's new size.
    scoreLine_.resize(scoreLine_.width(), designedScoreHeight_ + height);
    scoreLine_.parentWidget()->setFixedHeight(designedClientHeight_ + height);
}

void StatusLine::paintEvent(QPaintEvent* event)
{
    // A thin rule in the score's green sets the line off from the score, as
    // a status bar's edge does.
    QPainter painter(this);
    painter.setPen(look::Green);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.end();
    QLabel::paintEvent(event);
}
