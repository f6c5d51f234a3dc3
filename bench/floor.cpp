// The floor for start-up figures: a bare Qt Widgets window with the same
// controls as the game's main window, at the same sizes and with the same
// texts, and nothing else: no fonts, colours, icon, settings, second window
// or game, and no translation: the Russian texts are written in. Whatever
// the game costs beyond this program is the game's own.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

#include <array>

namespace {

void addMenu(QMenuBar& bar, const QString& caption, const QStringList& items)
{
    QMenu* menu = bar.addMenu(caption);
    for (const QString& item : items)
        menu->addAction(item);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Вельтиро (v.0.8 beta)"));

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

    auto* score = new QLabel(QStringLiteral("Вы 0 : 0 Компьютер"), client);
    score->setGeometry(8, 296, 273, 25);

    QMenuBar* bar = window.menuBar();
    addMenu(*bar, QStringLiteral("Игра"), {QStringLiteral("Новая"), QStringLiteral("Рекорды"),
                                           QStringLiteral("Выход")});
    addMenu(*bar, QStringLiteral("Опции"), {QStringLiteral("Настройки"), QStringLiteral("Игроки")});
    addMenu(*bar, QStringLiteral("Справка"), {QStringLiteral("Об игре...")});

    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
