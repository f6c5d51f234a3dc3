#include "OptionsDialog.h"

#include "Captions.h"
#include "Look.h"
#include "Placement.h"
#include "Messages.h"
#include "Wording.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr QSize ClientSize{376, 160};

// A framed group of radio buttons, each at its natural height.
QGroupBox* radioGroup(QWidget* parent, const char* name, const QString& caption,
                      const QStringList& items, const QRect& geometry)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    look::place(*group, geometry);
    for (const QString& item : items)
        new QRadioButton(item, group);
    return group;
}

void check(const QGroupBox& group, int index)
{
    const auto radios = group.findChildren<QRadioButton*>();
    for (QRadioButton* radio : radios)
        radio->setAutoExclusive(false);  // so that none may be checked
    for (qsizetype i = 0; i < radios.size(); ++i)
        radios.at(i)->setChecked(i == index);
    for (QRadioButton* radio : radios)
        radio->setAutoExclusive(true);
}

}  // namespace

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("optionsDialog");
    setWindowTitle(tr("Game settings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ClientSize);
    setFont(look::dialogFont());
    setAutoFillBackground(true);

    // An "&" marks an access key (Alt and the letter).
    sideGroup_ = radioGroup(this, "sideGroup", tr("Play as"),
                            {QLatin1Char('&') + Wording::markGlyph(game::Mark::Cross),
                             QLatin1Char('&') + Wording::markGlyph(game::Mark::Nought)},
                            {8, 8, 89, 57});
    ruleGroup_ = radioGroup(this, "ruleGroup", tr("Match length"),
                            {tr("&Total rounds"), tr("Until one &leads by"), tr("&First to win")},
                            {112, 8, 241, 105});
    look::placeRadios(*sideGroup_);
    look::placeRadios(*ruleGroup_);
    // A screen reader says the sides in words; the glyphs stay on screen.
    const auto sides = sideGroup_->findChildren<QRadioButton*>();
    sides.at(0)->setAccessibleName(Wording::marksName(game::Mark::Cross));
    sides.at(1)->setAccessibleName(Wording::marksName(game::Mark::Nought));

    // Lies over the trailing part of the rounds group, beside its items.
    roundsField_ = new QLineEdit(this);
    roundsField_->setObjectName("roundsField");
    look::place(*roundsField_, {288, 56, 57, 21});
    roundsField_->setAccessibleName(tr("Number of rounds"));

    okButton_ = new QPushButton(Captions::ok(), this);
    okButton_->setObjectName("ok");
    look::place(*okButton_, {96, 120, 75, 25});
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &OptionsDialog::acceptIfValid);

    cancelButton_ = new QPushButton(Captions::cancel(), this);
    cancelButton_->setObjectName("cancel");
    look::place(*cancelButton_, {176, 120, 75, 25});
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    resetButton_ = new QPushButton(tr("&Reset"), this);
    resetButton_->setObjectName("reset");
    look::place(*resetButton_, {256, 120, 97, 25});
    resetButton_->setAutoDefault(false);  // Enter after a reset still means OK
    const QString resetHint = tr("Back to the defaults: noughts and rounds without end");
    resetButton_->setToolTip(resetHint);
    resetButton_->setAccessibleDescription(resetHint);
    connect(resetButton_, &QPushButton::clicked, this, &OptionsDialog::showDefaults);
    look::fixSurface(*this, look::MoneyGreen);
}

std::optional<game::Options> OptionsDialog::ask(const game::Options& inForce)
{
    inForce_ = inForce;
    chosen_.reset();
    display(inForce);
    sideGroup_->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen_;
}

void OptionsDialog::display(const game::Options& options)
{
    const bool twoPlayers = options.opponent == game::Opponent::SecondPlayer;
    check(*sideGroup_, options.playerMark == game::Mark::Cross ? 0 : 1);  // the side in force
    sideGroup_->setEnabled(!twoPlayers);
    const QString sideNote = twoPlayers ? tr("With two players, noughts move first; there is no side to choose.") : QString();
    sideGroup_->setToolTip(sideNote);
    sideGroup_->setAccessibleDescription(sideNote);

    int rule = -1;
    switch (options.rule) {
    case game::MatchRule::Endless: rule = -1; break;
    case game::MatchRule::TotalRounds: rule = 0; break;
    case game::MatchRule::Lead: rule = 1; break;
    case game::MatchRule::FirstTo: rule = 2; break;
    }
    check(*ruleGroup_, rule);
    roundsField_->setText(rule < 0 ? QString() : QString::number(options.rounds));
}

QRadioButton* OptionsDialog::checkedIn(const QGroupBox& group) const
{
    for (QRadioButton* radio : group.findChildren<QRadioButton*>())
        if (radio->isChecked())
            return radio;
    return nullptr;
}

void OptionsDialog::acceptIfValid()
{
    game::Options options = inForce_;
    const auto sides = sideGroup_->findChildren<QRadioButton*>();
    options.playerMark = sides.at(0)->isChecked() ? game::Mark::Cross : game::Mark::Nought;

    const QRadioButton* rule = checkedIn(*ruleGroup_);
    const auto rules = ruleGroup_->findChildren<QRadioButton*>();
    if (!rule) {
        options.rule = game::MatchRule::Endless;
        options.rounds = 0;
    } else {
        const game::RoundsInput typed = game::parseRounds(roundsField_->text().toStdString());
        if (!typed.rounds) {
            messages::inform(this, Wording::roundsProblem(typed.problem));
            roundsField_->setFocus();
            roundsField_->selectAll();
            return;
        }
        options.rule = rule == rules.at(0)   ? game::MatchRule::TotalRounds
                       : rule == rules.at(1) ? game::MatchRule::Lead
                                             : game::MatchRule::FirstTo;
        options.rounds = *typed.rounds;
    }
    chosen_ = options;
    accept();
}

void OptionsDialog::showDefaults()
{
    game::Options designed;
    designed.opponent = inForce_.opponent;  // the opponent is chosen under "Игроки"
    display(designed);
}

void OptionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    placement::centreOverParent(*this);
}
