#include "AccessKeyStyle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace ui {

namespace {

// Answers the underline question from the keyboard, and otherwise leaves
// everything to the style it wraps. As the application's event filter it
// sees Alt go down and up anywhere in the program.
class AccessKeyStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_UnderlineShortcut)
            return (altHeld_ && inAltsWindow(widget)) || (keyboardMenu_ && isMenu(widget)) ||
                           menuBarHasKeys(widget)
                       ? 1
                       : 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt) {
                if (auto* widget = qobject_cast<QWidget*>(watched))
                    altWindow_ = widget->window();
                setAltHeld(event->type() == QEvent::KeyPress);
            } else if (!key->modifiers().testFlag(Qt::AltModifier))
                setAltHeld(false);  // its release went elsewhere
            if (event->type() == QEvent::KeyPress)
                lastPressWasKey_ = true;
            break;
        }
        case QEvent::MouseButtonPress:
            lastPressWasKey_ = false;
            if (!static_cast<QMouseEvent*>(event)->modifiers().testFlag(Qt::AltModifier))
                setAltHeld(false);
            break;
        case QEvent::Show:
            // A menu opened by F10, Alt+letter or the arrow keys keeps its
            // underlines after Alt goes up; one opened by the pointer not.
            if (qobject_cast<QMenu*>(watched))
                setKeyboardMenu(lastPressWasKey_);
            break;
        case QEvent::Hide:
            if (qobject_cast<QMenu*>(watched))
                setKeyboardMenu(false);
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The menu bar takes the keys after a lone Alt press.
            if (qobject_cast<QMenuBar*>(watched))
                repaintAll();
            break;
        case QEvent::WindowDeactivate:
        case QEvent::ApplicationDeactivate:
            setAltHeld(false);  // Alt+Tab: the release goes to another program
            break;
        default:
            break;
        }
        return QProxyStyle::eventFilter(watched, event);
    }

private:
    static bool isMenu(const QWidget* widget)
    {
        return qobject_cast<const QMenu*>(widget) || qobject_cast<const QMenuBar*>(widget);
    }

    // Alt shows the lines where its keys go: the window that has the keys
    // and the menus, not a window behind a dialog.
    bool inAltsWindow(const QWidget* widget) const
    {
        return !widget || !altWindow_ || qobject_cast<const QMenu*>(widget) ||
               widget->window() == altWindow_;
    }

    static bool menuBarHasKeys(const QWidget* widget)
    {
        return qobject_cast<const QMenuBar*>(widget) && widget->hasFocus();
    }

    void setAltHeld(bool held)
    {
        if (altHeld_ == held)
            return;
        altHeld_ = held;
        repaintAll();
    }

    void setKeyboardMenu(bool fromKeyboard)
    {
        if (keyboardMenu_ == fromKeyboard)
            return;
        keyboardMenu_ = fromKeyboard;
        repaintAll();
    }

    // Every shown window draws its captions again with or without the lines.
    static void repaintAll()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            window->update();
            for (QWidget* child : window->findChildren<QWidget*>())
                child->update();
        }
    }

    bool altHeld_ = false;
    QPointer<QWidget> altWindow_;  // the window Alt went down in
    bool keyboardMenu_ = false;
    bool lastPressWasKey_ = false;
};

// Qt's own styles that underline all the time here; any other style came
// with the desktop, and its choice stands.
bool isQtsOwnStyle(const QStyle& style)
{
    const QString name = style.name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void underlineAccessKeysWithAltOnly(QApplication& app)
{
    QStyle* current = QApplication::style();
    if (!current || !isQtsOwnStyle(*current) || dynamic_cast<AccessKeyStyle*>(current))
        return;
    // A fresh copy of the style in use: the proxy owns what it wraps, and
    // the application still owns (and now drops) the one it made.
    QStyle* base = QStyleFactory::create(current->name());
    if (!base)
        return;
    auto* style = new AccessKeyStyle(base);
    QApplication::setStyle(style);
    app.installEventFilter(style);
}

}  // namespace ui
