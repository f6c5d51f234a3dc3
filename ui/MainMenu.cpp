#include "MainMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

// The platform's keys for a standard command, or `fallback` where the
// platform has none (there is no standard quit key on some).
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys << fallback;
    return keys;
}

}  // namespace

MainMenu::MainMenu(QMainWindow& window) : QObject(&window), bar_(window.menuBar())
{
    bar_->setObjectName("mainMenu");

    const auto menu = [this](const char* name, const QString& caption) {
        QMenu* item = bar_->addMenu(caption);
        item->setObjectName(name);
        item->menuAction()->setObjectName(name);
        item->installEventFilter(this);  // for Escape
        return item;
    };
    const auto action = [](QMenu* under, const char* name, const QString& caption,
                           const QList<QKeySequence>& keys = {}) {
        QAction* item = under->addAction(caption);
        item->setObjectName(name);
        item->setShortcuts(keys);
        return item;
    };

    // An "&" marks the access key: each language picks its own letters.
    gameMenu_ = menu("gameMenu", tr("&Game"));
    newMatch_ = action(gameMenu_, "newMatch", tr("&New Match"),
                       standardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    undo_ = action(gameMenu_, "undo", tr("&Undo Move"),
                   standardKeys(QKeySequence::Undo, Qt::CTRL | Qt::Key_Z));
    hint_ = action(gameMenu_, "hint", tr("&Hint"), {QKeySequence(Qt::CTRL | Qt::Key_H)});
    records_ = action(gameMenu_, "records", tr("&Records"));
    readBoard_ = action(gameMenu_, "readBoard", tr("Read Board &Aloud"),
                        {QKeySequence(Qt::CTRL | Qt::Key_B)});
    quit_ = action(gameMenu_, "quit", tr("&Quit"),
                   standardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    QMenu* optionsMenu = menu("optionsMenu", tr("&Options"));
    settings_ = action(optionsMenu, "settings", tr("&Settings..."));
    players_ = action(optionsMenu, "players", tr("&Players..."));
    statusLine_ = action(optionsMenu, "statusLine", tr("Status &Bar"));
    statusLine_->setCheckable(true);
    statusLine_->setChecked(true);
    QMenu* helpMenu = menu("helpMenu", tr("&Help"));
    howToPlay_ = action(helpMenu, "howToPlay", tr("&How to Play"),
                        standardKeys(QKeySequence::HelpContents, Qt::Key_F1));
    about_ = action(helpMenu, "about", tr("&About Veltiro"));

    // F10 opens the first menu, as in other desktop programs. The keyboard
    // focus stays where it was: the open menu takes the keys while it is
    // shown, and the menu bar gives the focus back to the board when its
    // keyboard navigation ends (Escape, or a command chosen). Focusing the
    // bar itself would leave the keys with it once the menu closes.
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    connect(openMenu, &QShortcut::activated, this,
            [this] { bar_->setActiveAction(gameMenu_->menuAction()); });
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Qt's menu bar keeps the keys after Escape closes its menu, until a
    // second Escape; here the first one ends it all, and the keys go back
    // to where they were (the board).
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            menu->hide();
            if (bar_->hasFocus()) {  // the bar took the keys: Escape gives them back
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(bar_, &escape);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
