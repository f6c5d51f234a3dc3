#include "PlayersDialog.h"

#include "Captions.h"
#include "Look.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr std::array Opponents{game::Opponent::Computer, game::Opponent::PerfectComputer,
                               game::Opponent::SecondPlayer};

}  // namespace

PlayersDialog::PlayersDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("playersDialog");
    setWindowTitle(captions::text(captions::PlayersCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(248, 142);
    setFont(look::dialogFont());
    setAutoFillBackground(true);
    look::setColour(*this, QPalette::Window, look::MoneyGreen);

    auto* group = new QGroupBox(captions::text(captions::PlayersGroup), this);
    group->setObjectName("opponentGroup");
    group->setGeometry(8, 8, 232, 92);
    const std::array names{captions::PlayersComputer, captions::PlayersPerfect,
                           captions::PlayersTwo};
    for (std::size_t i = 0; i < names.size(); ++i)
        choices_.at(i) = new QRadioButton(captions::text(names.at(i)), group);
    look::placeRadios(*group);

    auto* ok = new QPushButton(captions::text(captions::Ok), this);
    ok->setObjectName("ok");
    ok->setGeometry(46, 108, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(captions::text(captions::Cancel), this);
    cancel->setObjectName("cancel");
    cancel->setGeometry(127, 108, 75, 25);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<game::Opponent> PlayersDialog::ask(game::Opponent inForce)
{
    for (std::size_t i = 0; i < Opponents.size(); ++i)
        choices_.at(i)->setChecked(Opponents.at(i) == inForce);
    for (QRadioButton* choice : choices_)
        if (choice->isChecked())
            choice->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    for (std::size_t i = 0; i < Opponents.size(); ++i)
        if (choices_.at(i)->isChecked())
            return Opponents.at(i);
    return std::nullopt;
}
