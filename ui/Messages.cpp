#include "Messages.h"

#include "Captions.h"
#include "Look.h"
#include "Placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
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
        look::fixSurface(*this, look::MoneyGreen);  // the look of every dialog of the game
        setAttribute(Qt::WA_DeleteOnClose);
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

// Whether a box may open over `parent`: only over a window that is shown.
bool opensOver(const QWidget* parent)
{
    return parent && parent->window()->isVisible();
}

// Opens the box with `buttons`; `chosen` gets the index of the one chosen.
void ask(MessageBox* box, const QStringList& buttons, int defaultButton, int escapeButton,
         std::function<void(int)> chosen)
{
    QList<QAbstractButton*> added;
    for (const QString& caption : buttons)
        added << box->addButton(caption, QMessageBox::AcceptRole);
    box->setDefaultButton(qobject_cast<QPushButton*>(added.at(defaultButton)));
    box->setEscapeButton(added.at(escapeButton));
    QObject::connect(box, &QDialog::finished, box, [box, added, escapeButton, chosen = std::move(chosen)] {
        // Closed by the window system, or along with the game: as by Escape.
        const auto index = added.indexOf(box->clickedButton());
        if (chosen)
            chosen(index >= 0 ? static_cast<int>(index) : escapeButton);
    });
    box->open();
}

}  // namespace

void choose(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton,
            int escapeButton, std::function<void(int)> chosen, const QString& caption)
{
    if (!opensOver(parent)) {
        if (chosen)
            chosen(escapeButton);
        return;
    }
    ask(new MessageBox(text, parent, caption), buttons, defaultButton, escapeButton, std::move(chosen));
}

void inform(QWidget* parent, const QString& text, std::function<void()> seen)
{
    inform(parent, text, QRect(), std::move(seen));
}

void inform(QWidget* parent, const QString& text, const QRect& keepClear, std::function<void()> seen)
{
    if (!opensOver(parent)) {
        if (seen)
            seen();
        return;
    }
    ask(new MessageBox(text, parent, QString(), QMessageBox::NoIcon, keepClear), {Captions::ok()}, 0, 0,
        [seen = std::move(seen)](int) {
            if (seen)
                seen();
        });
}

void inform(QWidget* parent, const QStringList& texts, std::function<void()> seen)
{
    if (texts.isEmpty()) {
        if (seen)
            seen();
        return;
    }
    inform(parent, texts.front(),
           [parent = QPointer<QWidget>(parent), rest = texts.mid(1), seen = std::move(seen)] {
               inform(parent.data(), rest, seen);
           });
}

void confirm(QWidget* parent, const QString& text, const QString& yes,
             std::function<void(bool)> answered)
{
    const auto answer = [answered = std::move(answered)](int chosen) {
        if (answered)
            answered(chosen == 0);
    };
    if (!opensOver(parent)) {
        answer(1);
        return;
    }
    ask(new MessageBox(text, parent, QString(), QMessageBox::Question), {yes, Captions::cancel()}, 1, 1,
        answer);
}

}  // namespace messages
