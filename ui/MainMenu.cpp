#include "MainMenu.h"

#include "Captions.h"

#include <QAction>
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

    const auto menu = [this](const char* name, std::string_view caption) {
        QMenu* item = bar_->addMenu(captions::text(caption));
        item->setObjectName(name);
        item->menuAction()->setObjectName(name);
        return item;
    };
    const auto action = [](QMenu* under, const char* name, std::string_view caption,
                           const QList<QKeySequence>& keys = {}) {
        QAction* item = under->addAction(captions::text(caption));
        item->setObjectName(name);
        item->setShortcuts(keys);
        return item;
    };

    gameMenu_ = menu("gameMenu", captions::MenuGame);
    newMatch_ = action(gameMenu_, "newMatch", captions::MenuNew,
                       standardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    records_ = action(gameMenu_, "records", captions::MenuRecords);
    quit_ = action(gameMenu_, "quit", captions::MenuExit,
                   standardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    optionsMenu_ = menu("optionsMenu", captions::MenuOptions);
    settings_ = action(optionsMenu_, "settings", captions::MenuSettings);
    players_ = action(optionsMenu_, "players", captions::MenuPlayers);
    helpMenu_ = menu("helpMenu", captions::MenuHelp);
    about_ = action(helpMenu_, "about", captions::MenuAbout,
                    standardKeys(QKeySequence::HelpContents, Qt::Key_F1));

    // F10 opens the menu bar, as in other desktop programs.
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    connect(openMenu, &QShortcut::activated, this, [this] {
        bar_->setFocus(Qt::ShortcutFocusReason);
        bar_->setActiveAction(gameMenu_->menuAction());
    });
}
