// The player's guide, "Справка → Как играть": the rules, the menu and the
// keys, in the player's language. The sentences are plain text, translated
// one paragraph at a time; the window that shows them adds the layout.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class Guide {
    Q_DECLARE_TR_FUNCTIONS(Guide)

public:
    // A key or keys, "Ctrl+N", and what it does, "a new match".
    struct Key {
        QString keys;
        QString does;
    };
    // A heading with its paragraphs, then its keys, if any.
    struct Section {
        QString heading;
        QStringList paragraphs;
        QList<Key> keys;
    };

    // "Как играть": the menu item and the guide's caption.
    static QString title();
    static QList<Section> sections();
};
