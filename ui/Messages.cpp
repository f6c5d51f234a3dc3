#include "Messages.h"

#include "Captions.h"
#include "Placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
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
                     QMessageBox::Icon icon = QMessageBox::NoIcon, const QRect& keepClear = QRect())
        : QMessageBox(icon, caption.isEmpty() ? Captions::gameName() : caption, text,
                      QMessageBox::NoButton, parent),
          keepClear_(keepClear)
    {
        setObjectName("message");
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box to its text
        if (makeRoomForCaption()) {
            QEvent sizeAgain(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(this, &sizeAgain);
        }
        if (keepClear_.isValid())
            placement::placeClearOf(*this, keepClear_);
        else
            placement::centreOverParent(*this);
    }

private:
    // The box sizes itself to its layout whenever that changes (a size set
    // from outside lasts only until then), so the caption's room goes into
    // the layout, as the least width of the text. Returns whether it grew.
    bool makeRoomForCaption()
    {
        auto* label = findChild<QLabel*>("qt_msgbox_label");
        const int least = widthForCaption(windowTitle());
        bool grown = false;
        for (int tries = 0; label && tries < 3; ++tries) {
            layout()->invalidate();
            const int missing = least - layout()->totalMinimumSize().width();
            if (missing <= 0)
                break;
            label->setMinimumWidth(std::max(label->minimumWidth(), label->sizeHint().width()) + missing);
            grown = true;
        }
        return grown;
    }

    QRect keepClear_;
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

void inform(QWidget* parent, const QString& text, const QRect& keepClear)
{
    MessageBox box(text, parent, QString(), QMessageBox::NoIcon, keepClear);
    ask(box, {Captions::ok()}, 0, 0);
}

bool confirm(QWidget* parent, const QString& text, const QString& yes)
{
    MessageBox box(text, parent, QString(), QMessageBox::Question);
    return ask(box, {yes, Captions::cancel()}, 1, 1) == 0;
}

}  // namespace messages
