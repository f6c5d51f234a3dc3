#include "AboutBox.h"

#include "AboutText.h"
#include "Captions.h"
#include "Look.h"
#include "Messages.h"
#include "Placement.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int IconSize = 64;

QString aboutDocument()
{
    const QString homepage = AboutText::homepage().toHtmlEscaped();
    // The link's colour is written out: rich text takes the desktop's,
    // which may be a light blue for a dark desktop, not the dialog's.
    return QStringLiteral("<p><b><big>%1</big></b><br>%2</p><p>%3</p><p>%4<br>%5</p>"
                          "<p>%6 <a href=\"%7\" style=\"color: %9\">%7</a></p><p>%8</p>")
        .arg(Captions::gameName().toHtmlEscaped(), AboutText::version().toHtmlEscaped(),
             AboutText::summary().toHtmlEscaped(), AboutText::copyright().toHtmlEscaped(),
             AboutText::licence().toHtmlEscaped(), AboutText::codeLabel().toHtmlEscaped(), homepage,
             AboutText::guidePointer().toHtmlEscaped(), look::Link.name());
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QMessageBox(parent)
{
    setObjectName("aboutBox");
    setWindowTitle(AboutText::caption());
    setIconPixmap(QApplication::windowIcon().pixmap(QSize(IconSize, IconSize), devicePixelRatio()));
    setTextFormat(Qt::RichText);
    setText(aboutDocument());
    // The address can be followed with the mouse or from the keyboard.
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    QPushButton* ok = addButton(Captions::ok(), QMessageBox::AcceptRole);
    setDefaultButton(ok);
    setEscapeButton(ok);
    look::fixSurface(*this, look::MoneyGreen);
}

void AboutBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);  // sizes the box to its text
    setFixedWidth(std::max(width(), messages::widthForCaption(windowTitle())));
    placement::centreOverParent(*this);
}
