// The one line a failed start prints instead of Qt's notes: no display, no
// Wayland plugin for a Wayland-only desktop, or else the cause Qt gave.
#pragma once

#include <QString>
#include <QtGlobal>

class QTranslator;

#include <vector>

namespace start {

// The lines, in the player's language. They are worded before the
// application that may fail exists, since its failure leaves no translator:
// with the game's translator, used directly (none: English).
struct Texts {
    QString noDisplay;
    QString noWaylandPlugin;
    QString failed;  // %1: the cause, as Qt gave it

    static Texts translatedBy(const QTranslator* translator);
};

// A message Qt gave while the application was connecting to the display.
struct Message {
    QtMsgType type;
    QString category;
    QString text;
};

// The line for a start that ended with Qt's fatal message `fatal`, after the
// messages `held`. Warnings from outside Qt's platform layer (about
// XDG_RUNTIME_DIR, say) never name the cause.
QString failureLine(const Texts& texts, const std::vector<Message>& held, const QString& fatal);

}  // namespace start
