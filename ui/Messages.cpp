#include "Messages.h"

#include "Captions.h"
#include "Look.h"

#include <QMessageBox>
#include <QPushButton>

namespace messages {
namespace {

class ScreenCentredBox final : public QMessageBox {
public:
    ScreenCentredBox(const QString& text, QWidget* parent, const QString& caption = QString(),
                     QMessageBox::Icon icon = QMessageBox::NoIcon)
        : QMessageBox(icon, caption.isEmpty() ? Captions::gameName() : caption, text,
                      QMessageBox::NoButton, parent)
    {
        setObjectName("message");
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        look::centreOnScreen(*this);
    }
};

// Shows the box with `buttons` and returns the index of the one chosen.
int ask(ScreenCentredBox& box, const QStringList& buttons, int defaultButton, int escapeButton)
{
    QList<QPushButton*> added;
    for (const QString& caption : buttons)
        added << box.addButton(caption, QMessageBox::AcceptRole);
    box.setDefaultButton(added.at(defaultButton));
    box.setEscapeButton(added.at(escapeButton));
    box.exec();
    return static_cast<int>(added.indexOf(box.clickedButton()));
}

}  // namespace

int choose(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton,
           int escapeButton, const QString& caption)
{
    ScreenCentredBox box(text, parent, caption);
    return ask(box, buttons, defaultButton, escapeButton);
}

void inform(QWidget* parent, const QString& text)
{
    choose(parent, text, {Captions::ok()}, 0, 0);
}

bool confirm(QWidget* parent, const QString& text, const QString& yes)
{
    ScreenCentredBox box(text, parent, QString(), QMessageBox::Question);
    return ask(box, {yes, Captions::cancel()}, 1, 1) == 0;
}

}  // namespace messages
