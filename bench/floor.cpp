// The floor for start-up figures: a bare Qt Widgets window with the same
// controls as the game's main window, at the same sizes and with the same
// texts, and nothing else: no fonts, colours, icon, settings, second window
// or game. Whatever the game costs beyond this program is the game's own.
#include "Captions.h"
#include "Texts.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

#include <array>
#include <initializer_list>
#include <string_view>

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void addMenu(QMenuBar& bar, std::string_view caption, std::initializer_list<std::string_view> items)
{
    QMenu* menu = bar.addMenu(text(caption));
    for (const std::string_view item : items)
        menu->addAction(text(item));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(text(captions::MainCaption));

    auto* client = new QWidget(&window);
    client->setFixedSize(288, 321);
    window.setCentralWidget(client);

    auto* board = new QFrame(client);
    board->setGeometry(8, 8, 273, 273);
    board->setFrameStyle(QFrame::Panel | QFrame::Raised);
    constexpr std::array left{9, 97, 186};
    constexpr std::array top{9, 97, 185};
    for (const int y : top)
        for (const int x : left)
            (new QLabel(board))->setGeometry(x, y, 80, 80);

    const QString noScore = text(texts::ScorePrefix) + '0' + text(texts::ScoreSeparator) + '0' +
                            text(texts::ScoreSuffix);
    auto* score = new QLabel(noScore, client);
    score->setGeometry(8, 296, 273, 25);

    QMenuBar* bar = window.menuBar();
    addMenu(*bar, captions::MenuGame, {captions::MenuNew, captions::MenuRecords, captions::MenuExit});
    addMenu(*bar, captions::MenuOptions, {captions::MenuSettings, captions::MenuPlayers});
    addMenu(*bar, captions::MenuHelp, {captions::MenuAbout});

    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
