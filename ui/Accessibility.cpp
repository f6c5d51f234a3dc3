#include "Accessibility.h"

#include "Announcer.h"
#include "ScoreLine.h"
#include "SquareLabel.h"
#include "StatusLine.h"
#include "Wording.h"

#include <QAccessibleWidget>

namespace {

// A square as a button. Its name is worked out when asked, so the label's
// own name-changed events (sent as its text changes) stay on and carry the
// new words.
class SquareAccessible final : public QAccessibleWidget {
public:
    explicit SquareAccessible(SquareLabel* square) : QAccessibleWidget(square, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return Wording::markName(square().mark());
        case QAccessible::Description: return Wording::place(square().square());
        default: return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit square().clicked();  // as a click: the game decides whether it counts
        else
            QAccessibleWidget::doAction(action);
    }

private:
    SquareLabel& square() const { return *static_cast<SquareLabel*>(widget()); }
};

// The window's status bar: named by the score, then the status line's words
// while it is shown, so that a screen reader's status-bar command reads both
// as one, whether it reads a status bar's name alone (Orca 48) or its items
// too (Orca 43). The line is therefore no item of its own, never read twice.
class ScoreLineAccessible final : public QAccessibleWidget {
public:
    explicit ScoreLineAccessible(ScoreLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        QString name = static_cast<const ScoreLine*>(widget())->text();
        const auto* line = widget()->findChild<const StatusLine*>();
        if (line && line->shownInWindow() && !line->text().isEmpty())
            name += QStringLiteral(". ") + QString(line->text()).replace(QLatin1Char('\n'), QStringLiteral(". "));
        return name;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// Keyed on the class, so the role is there from the moment the widget is made.
QAccessibleInterface* gameInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(SquareLabel::staticMetaObject.className()))
        if (auto* square = qobject_cast<SquareLabel*>(object))
            return new SquareAccessible(square);
    if (className == QLatin1String(ScoreLine::staticMetaObject.className()))
        if (auto* line = qobject_cast<ScoreLine*>(object))
            return new ScoreLineAccessible(line);
    if (className == QLatin1String(Notification::staticMetaObject.className()))
        if (auto* notification = qobject_cast<Notification*>(object))
            return new QAccessibleWidget(notification, QAccessible::Notification);
    return nullptr;
}

}  // namespace

namespace ui {

void installAccessibleInterfaces()
{
    QAccessible::installFactory(gameInterface);  // Qt ignores a second install
}

}  // namespace ui
