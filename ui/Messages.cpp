#include "Messages.h"

#include "Captions.h"
#include "Look.h"
#include "Placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace messages {

int widthForCaption(const QString& caption)
{
    // Title bars draw their caption in a bold face about the size of the
    // text's; window managers centre it between their buttons, so the room
    // of the buttons is kept on both sides.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    constexpr int ButtonsRoom = 2 * 80;
    return QFontMetrics(font).horizontalAdvance(caption) + ButtonsRoom;
}

namespace {

class MessageBox final : public QMessageBox {
public:
    MessageBox(const QString& text, QWidget* parent, const QString& caption = QString(),
                     QMessageBox::Icon icon = QMessageBox::NoIcon)
        : QMessageBox(icon, caption.isEmpty() ? Captions::gameName() : caption, text,
                      QMessageBox::NoButton, parent)
    {
        setObjectName("message");
        look::fixSurface(*this, look::MoneyGreen);  // the look of every dialog of the game
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box to its text
        setFixedWidth(std::max(width(), widthForCaption(windowTitle())));
        placement::centreOverParent(*this);
    }
};

// Shows the box with `buttons` and returns the index of the one chosen.
int ask(MessageBox& box, const QStringList& buttons, int defaultButton, int escapeButton)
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
    MessageBox box(text, parent, caption);
    return ask(box, buttons, defaultButton, escapeButton);
}

void inform(QWidget* parent, const QString& text)
{
    choose(parent, text, {Captions::ok()}, 0, 0);
}

bool confirm(QWidget* parent, const QString& text, const QString& yes)
{
    MessageBox box(text, parent, QString(), QMessageBox::Question);
    return ask(box, {yes, Captions::cancel()}, 1, 1) == 0;
}

}  // namespace messages
