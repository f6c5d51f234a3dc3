#include "Unit1.h"

#include "CellLabel.h"
#include "Look.h"
#include "Texts.h"
#include "Unit2.h"

#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <chrono>

namespace {

constexpr QSize ClientSize{288, 321};
constexpr QRect BoardGeometry{8, 8, 273, 273};
constexpr QRect ScoreGeometry{8, 296, 273, 25};
constexpr int CellSide = 80;
constexpr std::array CellLeft{9, 97, 186};
constexpr std::array CellTop{9, 97, 185};
constexpr std::chrono::milliseconds RevealDelay{1000};

}  // namespace

TForm1::TForm1(game::RandomSource& random, QWidget* parent)
    : QMainWindow(parent), game_(*this, random)
{
    setWindowTitle(look::text(texts::MainCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setFixedSize(ClientSize);
    client->setAutoFillBackground(true);
    look::setColour(*client, QPalette::Window, look::Black);
    setCentralWidget(client);

    count = new QLabel(look::text(game::scoreLine(0, 0)), client);
    count->setObjectName("count");
    count->setGeometry(ScoreGeometry);
    count->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    count->setFont(look::scoreFont());
    look::setColour(*count, QPalette::WindowText, look::Green);

    buildBoard(*client);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(RevealDelay);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    buildMenu();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
}

void TForm1::buildBoard(QWidget& client)
{
    Panel1 = new QFrame(&client);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(BoardGeometry);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    look::setColour(*Panel1, QPalette::Window, look::Black);
    look::keepLookWhenDisabled(*Panel1);

    for (int row = 1; row <= game::BoardSize; ++row) {
        for (int col = 1; col <= game::BoardSize; ++col) {
            const QString name = QString::number(row * 10 + col);
            auto* label = new CellLabel(Panel1);
            label->setObjectName("l" + name);
            label->setAccessibleName(name);
            label->setGeometry(CellLeft.at(static_cast<std::size_t>(col - 1)),
                               CellTop.at(static_cast<std::size_t>(row - 1)), CellSide, CellSide);
            label->setAlignment(Qt::AlignCenter);
            label->setLayoutDirection(Qt::LeftToRight);
            label->setFont(look::markFont());
            label->setAutoFillBackground(true);
            look::setColour(*label, QPalette::Window, look::White);
            look::setColour(*label, QPalette::WindowText, look::WindowText);
            const CellBinding binding = cellBinding(row, col);
            this->*binding.label = label;
            connect(label, &CellLabel::clicked, this, binding.click);
        }
    }
}

void TForm1::buildMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");

    const auto menu = [this](const char* name, std::string_view caption) {
        QMenu* item = MainMenu1->addMenu(look::text(caption));
        item->setObjectName(name);
        item->menuAction()->setObjectName(name);
        return item;
    };
    const auto action = [](QMenu* under, const char* name, std::string_view caption) {
        QAction* item = under->addAction(look::text(caption));
        item->setObjectName(name);
        return item;
    };

    A1 = menu("A1", texts::MenuGame);
    N1 = action(A1, "N1", texts::MenuNew);
    N2 = action(A1, "N2", texts::MenuRecords);
    N3 = action(A1, "N3", texts::MenuExit);
    N4 = menu("N4", texts::MenuOptions);
    N5 = action(N4, "N5", texts::MenuSettings);
    N6 = action(N4, "N6", texts::MenuPlayers);
    N7 = menu("N7", texts::MenuHelp);
    N8 = action(N7, "N8", texts::MenuAbout);

    connect(N5, &QAction::triggered, this, &TForm1::N5Click);
}

void TForm1::setOptions(TOptions* options)
{
    options_ = options;
}

void TForm1::l11Click() { game_.cellClick(1, 1); }
void TForm1::l12Click() { game_.cellClick(1, 2); }
void TForm1::l13Click() { game_.cellClick(1, 3); }
void TForm1::l21Click() { game_.cellClick(2, 1); }
void TForm1::l22Click() { game_.cellClick(2, 2); }
void TForm1::l23Click() { game_.cellClick(2, 3); }
void TForm1::l31Click() { game_.cellClick(3, 1); }
void TForm1::l32Click() { game_.cellClick(3, 2); }
void TForm1::l33Click() { game_.cellClick(3, 3); }

void TForm1::Timer1Timer()
{
    game_.Timer1Timer();
}

void TForm1::N5Click()
{
    if (options_)
        options_->exec();
}

TForm1::CellBinding TForm1::cellBinding(int row, int col)
{
    static constexpr std::array<std::array<CellBinding, 3>, 3> Bindings{{
        {{{&TForm1::l11, &TForm1::l11Click},
          {&TForm1::l12, &TForm1::l12Click},
          {&TForm1::l13, &TForm1::l13Click}}},
        {{{&TForm1::l21, &TForm1::l21Click},
          {&TForm1::l22, &TForm1::l22Click},
          {&TForm1::l23, &TForm1::l23Click}}},
        {{{&TForm1::l31, &TForm1::l31Click},
          {&TForm1::l32, &TForm1::l32Click},
          {&TForm1::l33, &TForm1::l33Click}}},
    }};
    return Bindings.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(col - 1));
}

CellLabel& TForm1::cell(int row, int col) const
{
    return *(this->*cellBinding(row, col).label);
}

void TForm1::setCellCaption(int row, int col, const std::string& caption)
{
    cell(row, col).setText(look::text(caption));
}

void TForm1::setCellColour(int row, int col, game::MarkColour colour)
{
    look::setColour(cell(row, col), QPalette::WindowText,
                    colour == game::MarkColour::Red ? look::Red : look::WindowText);
}

void TForm1::setScoreLine(const std::string& line)
{
    count->setText(look::text(line));
}

void TForm1::setBoardLocked(bool locked)
{
    Panel1->setEnabled(!locked);
}

void TForm1::setRevealDelay(bool running)
{
    if (running)
        Timer1->start();
    else
        Timer1->stop();
}

void TForm1::showMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), look::text(text),
                    QMessageBox::Ok, this);
    box.setObjectName("message");
    box.button(QMessageBox::Ok)->setText(look::text(texts::MessageOk));
    box.exec();
}
