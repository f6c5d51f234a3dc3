#include "HelpWindow.h"

#include "Guide.h"
#include "Placement.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The guide reads well down to about 40 characters a line.
constexpr int NarrowestInCharacters = 40;

// The guide as a rich-text document: headings, paragraphs and a list of keys.
QString guideDocument()
{
    QString html;
    for (const Guide::Section& section : Guide::sections()) {
        html += QStringLiteral("<h2>%1</h2>").arg(section.heading.toHtmlEscaped());
        for (const QString& paragraph : section.paragraphs)
            html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
        if (section.keys.isEmpty())
            continue;
        html += QStringLiteral("<ul>");
        for (const Guide::Key& key : section.keys)
            html += QStringLiteral("<li><b>%1</b> — %2</li>")
                        .arg(key.keys.toHtmlEscaped(), key.does.toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    return html;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName("guide");
    setWindowTitle(Guide::title());
    // A window of its own beside the game, with the title bar's usual boxes.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setModal(false);

    text_ = new QTextEdit(this);
    text_->setObjectName("guideText");
    text_->setAccessibleName(Guide::title());
    // Read-only text with a caret the arrows move line by line, which a
    // screen reader follows and reads (a text browser would be a label to it).
    text_->setReadOnly(true);
    text_->setTabChangesFocus(true);  // Tab reaches "Закрыть"
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setHtml(guideDocument());

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName("close");
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    setFocusProxy(text_);

    // About 64 characters wide and 30 lines high, as the screen allows.
    const QFontMetrics metrics = text_->fontMetrics();
    QSize wanted(metrics.averageCharWidth() * 64, metrics.lineSpacing() * 30);
    if (const QScreen* shown = parent ? parent->screen() : screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() * 9 / 10);
    resize(wanted);
}

void HelpWindow::showOrRaise()
{
    if (!isVisible()) {
        // Placed before it is shown, so that the window manager puts the
        // frame, not the text, where it is asked to.
        // The board stays in sight; the guide narrows down to 40 characters for it.
        placement::besideParent(*this, text_->fontMetrics().averageCharWidth() * NarrowestInCharacters);
        show();
    }
    raise();
    activateWindow();
    text_->setFocus();
}

void HelpWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // The keys go back to the game's window, and there to the board, as
    // they were before the guide opened; a window manager would not always
    // hand them back to the window the guide stood over.
    if (QWidget* game = parentWidget(); game && game->isVisible())
        game->window()->activateWindow();
}
