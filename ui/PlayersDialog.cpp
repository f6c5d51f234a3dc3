/*
 * Offers the opponents as radio buttons and reports the one picked by signal. ask() checks the
 * button of the opponent in force and opens the dialog; OK goes through accept() to the accepted
 * signal, whose handler looks up the checked button and emits chosen. Cancel goes to reject(), so
 * nothing is emitted.
 */
#include "PlayersDialog.h"

#include "Captions.h"
#include "Look.h"
#include "Placement.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Tied by index to the captions in the constructor and to choices_: reordered here alone, a button
// would report another opponent than it names.
constexpr std::array Opponents{game::Opponent::Computer, game::Opponent::PerfectComputer,
                               game::Opponent::SecondPlayer};

}  // namespace

PlayersDialog::PlayersDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("playersDialog");
    setWindowTitle(tr("Players"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(248, 142);
    setFont(look::dialogFont());
    setAutoFillBackground(true);

    auto* group = new QGroupBox(tr("Opponent"), this);
    group->setObjectName("opponentGroup");
    look::place(*group, {8, 8, 232, 92});
    // An "&" marks an access key (Alt and the letter).
    const std::array names{tr("&Computer"), tr("&Unbeatable computer"), tr("&Two players")};
    for (std::size_t i = 0; i < names.size(); ++i)
        choices_.at(i) = new QRadioButton(names.at(i), group);
    look::placeRadios(*group);

    auto* ok = new QPushButton(Captions::ok(), this);
    ok->setObjectName("ok");
    look::place(*ok, {46, 108, 75, 25});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(Captions::cancel(), this);
    cancel->setObjectName("cancel");
    look::place(*cancel, {127, 108, 75, 25});
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    look::fixSurface(*this, look::MoneyGreen);

    connect(this, &QDialog::accepted, this, [this] {
        for (std::size_t i = 0; i < Opponents.size(); ++i)
            if (choices_.at(i)->isChecked())
                emit chosen(Opponents.at(i));
    });
}

void PlayersDialog::ask(game::Opponent inForce)
{
    // Radio buttons in one group exclude each other, so unchecking the checked one is ignored;
    // going from the first to the third, the first is cleared only when the third is checked.
    for (std::size_t i = 0; i < Opponents.size(); ++i)
        choices_.at(i)->setChecked(Opponents.at(i) == inForce);
    for (QRadioButton* choice : choices_)
        if (choice->isChecked())
            choice->setFocus();
    open();
}

void PlayersDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    placement::centreOverParent(*this);
}
