#include "Messages.h"

#include "Captions.h"
#include "Look.h"

#include <QMessageBox>
#include <QPushButton>

namespace messages {
namespace {

class ScreenCentredBox final : public QMessageBox {
public:
    ScreenCentredBox(const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::NoIcon, Captions::gameName(), text,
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

}  // namespace

int choose(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton,
           int escapeButton)
{
    ScreenCentredBox box(text, parent);
    QList<QPushButton*> added;
    for (const QString& caption : buttons)
        added << box.addButton(caption, QMessageBox::AcceptRole);
    box.setDefaultButton(added.at(defaultButton));
    box.setEscapeButton(added.at(escapeButton));
    box.exec();
    return static_cast<int>(added.indexOf(box.clickedButton()));
}

void inform(QWidget* parent, const QString& text)
{
    choose(parent, text, {Captions::ok()}, 0, 0);
}

bool confirm(QWidget* parent, const QString& text, const QString& yes)
{
    return choose(parent, text, {yes, Captions::cancel()}, 1, 1) == 0;
}

}  // namespace messages
