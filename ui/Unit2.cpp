/*
 * Edits a copy of the game's options in a modal dialog and hands the result back only when the
 * player accepts it. ask() remembers the options in force, fills the controls through display()
 * and waits in exec(); OKClick() reads the controls into chosen_ and accepts, while Cancel leaves
 * chosen_ empty. A choice is known by the position of its radio button in the group, so the item
 * lists in the constructor, display() and OKClick() must keep the same order.
 */
#include "Unit2.h"

#include "Captions.h"
#include "Look.h"
#include "Messages.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr QSize ClientSize{376, 160};
constexpr QPoint DesignPosition{278, 235};

// A framed group of radio buttons, each at its natural height.
QGroupBox* radioGroup(QWidget* parent, const char* name, std::string_view caption,
                      std::initializer_list<std::string_view> items, const QRect& geometry)
{
    auto* group = new QGroupBox(captions::text(caption), parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    // Created in item order, because check() and OKClick() go by a button's position among the
    // group's children.
    for (const std::string_view item : items)
        new QRadioButton(captions::text(item), group);
    return group;
}

// Checks the button at index and clears the others. An index of -1 matches no position, so the
// whole group ends up unchecked, which is how display() shows rounds without end.
void check(const QGroupBox& group, int index)
{
    const auto radios = group.findChildren<QRadioButton*>();
    for (QRadioButton* radio : radios)
        radio->setAutoExclusive(false);  // so that none may be checked
    for (qsizetype i = 0; i < radios.size(); ++i)
        radios.at(i)->setChecked(i == index);
    // Exclusive again, so that the player's click on one button clears its neighbour.
    for (QRadioButton* radio : radios)
        radio->setAutoExclusive(true);
}

}  // namespace

TOptions::TOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName("Options");
    setWindowTitle(captions::text(captions::OptionsCaption));
    // CustomizeWindowHint drops the default window decorations, so the title bar is asked for by
    // name and comes without the usual buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ClientSize);
    move(DesignPosition);
    setFont(look::dialogFont());
    setAutoFillBackground(true);
    look::setColour(*this, QPalette::Window, look::MoneyGreen);

    GroupXO = radioGroup(this, "GroupXO", captions::SideGroup,
                         {captions::SideX, captions::SideO}, {8, 8, 89, 57});
    KolRounds = radioGroup(this, "KolRounds", captions::RoundsGroup,
                           {captions::RoundsAll, captions::RoundsLead, captions::RoundsUpTo},
                           {112, 8, 241, 105});
    look::placeRadios(*GroupXO);
    look::placeRadios(*KolRounds);

    // Lies over the right-hand part of the rounds group, beside its items.
    kolR = new QLineEdit(this);
    kolR->setObjectName("kolR");
    kolR->setGeometry(288, 56, 57, 21);
    kolR->setAccessibleName(captions::text(captions::RoundsFieldName));

    OK = new QPushButton(captions::text(captions::Ok), this);
    OK->setObjectName("OK");
    OK->setGeometry(96, 120, 75, 25);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &TOptions::OKClick);

    Cancel = new QPushButton(captions::text(captions::Cancel), this);
    Cancel->setObjectName("Cancel");
    Cancel->setGeometry(176, 120, 75, 25);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Reset = new QPushButton(captions::text(captions::OptionsReset), this);
    Reset->setObjectName("Reset");
    Reset->setGeometry(256, 120, 97, 25);
    Reset->setAutoDefault(false);  // Enter after a reset still means OK
    Reset->setToolTip(captions::text(captions::OptionsResetHint));
    Reset->setAccessibleDescription(captions::text(captions::OptionsResetHint));
    connect(Reset, &QPushButton::clicked, this, &TOptions::ResetClick);
}

// Returns nothing unless the dialog was accepted. OKClick() sets chosen_ before it calls accept(),
// so a press of OK always has options to return.
std::optional<game::Options> TOptions::ask(const game::Options& inForce)
{
    inForce_ = inForce;
    // The dialog object can be asked again, so the choice of an earlier call must not linger.
    chosen_.reset();
    display(inForce);
    GroupXO->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen_;
}

// Fills the controls from options and leaves inForce_ and chosen_ alone, which lets both ask() and
// ResetClick() use it.
void TOptions::display(const game::Options& options)
{
    const bool twoPlayers = options.opponent == game::Opponent::SecondPlayer;
    // Crosses check the first button; noughts leave both clear, and OKClick() reads that state
    // back as noughts.
    check(*GroupXO, options.playerMark == game::CellCross ? 0 : -1);
    GroupXO->setEnabled(!twoPlayers);
    const QString sideNote = twoPlayers ? captions::text(captions::SideOffForTwoPlayers) : QString();
    GroupXO->setToolTip(sideNote);
    GroupXO->setAccessibleDescription(sideNote);

    // Position in the rounds group, with -1 for rounds without end, which has no button of its
    // own.
    int rule = -1;
    switch (options.rule) {
    case game::MatchRule::Endless: rule = -1; break;
    case game::MatchRule::TotalRounds: rule = 0; break;
    case game::MatchRule::Lead: rule = 1; break;
    case game::MatchRule::FirstTo: rule = 2; break;
    }
    check(*KolRounds, rule);
    // For a match to 5 won rounds, rule is 2 and the field shows 5; for rounds without end the
    // field is blank whatever options.rounds holds.
    kolR->setText(rule < 0 ? QString() : QString::number(options.rounds));
}

QRadioButton* TOptions::checkedIn(const QGroupBox& group) const
{
    for (QRadioButton* radio : group.findChildren<QRadioButton*>())
        if (radio->isChecked())
            return radio;
    return nullptr;
}

void TOptions::OKClick()
{
    // Starts from the options in force so that the opponent, which has no control here, passes
    // through unchanged.
    game::Options options = inForce_;
    const auto sides = GroupXO->findChildren<QRadioButton*>();
    options.playerMark = sides.at(0)->isChecked() ? game::CellCross : game::CellNought;

    const QRadioButton* rule = checkedIn(*KolRounds);
    const auto rules = KolRounds->findChildren<QRadioButton*>();
    // With no rule picked the match is endless and the text in kolR is not even parsed.
    if (!rule) {
        options.rule = game::MatchRule::Endless;
        options.rounds = 0;
    } else {
        const game::RoundsInput typed = game::parseRounds(kolR->text().toStdString());
        // The dialog stays open with chosen_ still unset; the rejected text is selected so that
        // typing replaces it.
        if (!typed.rounds) {
            messages::inform(this, QString::fromStdString(typed.problem));
            kolR->setFocus();
            kolR->selectAll();
            return;
        }
        // The reverse of the numbering in display(): 0 is the total, 1 the lead, and what remains
        // is first to N. With the second button checked and 3 typed, the result is Lead with 3
        // rounds.
        options.rule = rule == rules.at(0)   ? game::MatchRule::TotalRounds
                       : rule == rules.at(1) ? game::MatchRule::Lead
                                             : game::MatchRule::FirstTo;
        options.rounds = *typed.rounds;
    }
    chosen_ = options;
    accept();
}

// Only refills the controls. Nothing takes effect until OK, so Cancel after a reset still leaves
// the options in force as they were.
void TOptions::ResetClick()
{
    game::Options designed;
    // Without this display() would enable or disable the side group for the default opponent
    // instead of the current one.
    designed.opponent = inForce_.opponent;  // the opponent is chosen under "Игроки"
    display(designed);
}
