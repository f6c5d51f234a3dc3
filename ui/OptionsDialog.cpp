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

// What each radio button stands for, in the order the buttons are shown.
constexpr std::array SideMarks{game::Mark::Cross, game::Mark::Nought};
constexpr std::array Rules{game::MatchRule::TotalRounds, game::MatchRule::Lead,
                           game::MatchRule::FirstTo};

// A framed group of radio buttons, each at its natural height.
template <std::size_t N>
QGroupBox* radioGroup(QWidget* parent, const char* name, const QString& caption,
                      const std::array<QString, N>& items, const QRect& geometry,
                      std::array<QRadioButton*, N>& buttons)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    look::place(*group, geometry);
    for (std::size_t i = 0; i < N; ++i)
        buttons.at(i) = new QRadioButton(items.at(i), group);
    return group;
}

// Checks the button standing for `value`; none when there is no value.
template <typename Value, std::size_t N>
void check(const std::array<QRadioButton*, N>& buttons, const std::array<Value, N>& values,
           std::optional<Value> value)
{
    for (QRadioButton* radio : buttons)
        radio->setAutoExclusive(false);  // so that none may be checked
    for (std::size_t i = 0; i < N; ++i)
        buttons.at(i)->setChecked(value == values.at(i));
    for (QRadioButton* radio : buttons)
        radio->setAutoExclusive(true);
}

// What the checked button stands for; none when none is checked.
template <typename Value, std::size_t N>
std::optional<Value> checkedValue(const std::array<QRadioButton*, N>& buttons,
                                  const std::array<Value, N>& values)
{
    for (std::size_t i = 0; i < N; ++i)
        if (buttons.at(i)->isChecked())
            return values.at(i);
    return std::nullopt;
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
                            std::array{QLatin1Char('&') + Wording::markGlyph(SideMarks.at(0)),
                                       QLatin1Char('&') + Wording::markGlyph(SideMarks.at(1))},
                            {8, 8, 89, 57}, sideChoices_);
    ruleGroup_ = radioGroup(this, "ruleGroup", tr("Match length"),
                            std::array{tr("&Total rounds"), tr("Until one &leads by"), tr("&First to win")},
                            {112, 8, 241, 105}, ruleChoices_);
    look::placeRadios(*sideGroup_);
    look::placeRadios(*ruleGroup_);
    // A screen reader says the sides in words; the glyphs stay on screen.
    for (std::size_t i = 0; i < SideMarks.size(); ++i)
        sideChoices_.at(i)->setAccessibleName(Wording::marksName(SideMarks.at(i)));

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

void OptionsDialog::ask(const game::Options& inForce)
{
    inForce_ = inForce;
    display(inForce);
    sideGroup_->setFocus();
    open();
}

void OptionsDialog::display(const game::Options& options)
{
    const bool twoPlayers = options.opponent == game::Opponent::SecondPlayer;
    check(sideChoices_, SideMarks, std::optional(options.playerMark));  // the side in force
    sideGroup_->setEnabled(!twoPlayers);
    const QString sideNote = twoPlayers ? tr("With two players, noughts move first; there is no side to choose.") : QString();
    sideGroup_->setToolTip(sideNote);
    sideGroup_->setAccessibleDescription(sideNote);

    // Endless rounds have no button: none is checked.
    const bool endless = options.rule == game::MatchRule::Endless;
    check(ruleChoices_, Rules, endless ? std::nullopt : std::optional(options.rule));
    roundsField_->setText(endless ? QString() : QString::number(options.rounds));
}

void OptionsDialog::acceptIfValid()
{
    game::Options options = inForce_;
    options.playerMark = checkedValue(sideChoices_, SideMarks).value_or(game::Mark::Nought);

    const std::optional<game::MatchRule> rule = checkedValue(ruleChoices_, Rules);
    if (!rule) {
        options.rule = game::MatchRule::Endless;
        options.rounds = 0;
    } else {
        const game::RoundsInput typed = game::parseRounds(roundsField_->text().toStdString());
        if (!typed.rounds) {
            // Explained over the dialog, which stays open with the number
            // selected for typing anew.
            messages::inform(this, Wording::roundsProblem(typed.problem), [this] {
                roundsField_->setFocus();
                roundsField_->selectAll();
            });
            return;
        }
        options.rule = *rule;
        options.rounds = *typed.rounds;
    }
    accept();
    emit chosen(options);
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
