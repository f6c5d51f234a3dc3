#include "Accessibility.h"

#include "Announcer.h"
#include "ScoreLine.h"
#include "SquareLabel.h"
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

class ScoreLineAccessible final : public QAccessibleWidget {
public:
    explicit ScoreLineAccessible(ScoreLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const ScoreLine*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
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
