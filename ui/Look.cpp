#include "Look.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace look {
namespace {

// Generic names stand for whatever fontconfig prefers; no font is
// installed under them.
bool isGeneric(const QString& family)
{
    static const QStringList generic{"serif", "sans-serif", "sans serif", "monospace"};
    return generic.contains(family, Qt::CaseInsensitive);
}

QFont font(const QStringList& families, int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont result;
    result.setFamilies(families);
    result.setPixelSize(pixelSize);
    result.setWeight(weight);
    return result;
}

}  // namespace

QStringList firstInstalled(const QStringList& designed)
{
    for (const QString& family : designed) {
        if (isGeneric(family))
            break;
        // Qt's font database knows a font by this family name (in any case).
        if (!QFontDatabase::styles(family).isEmpty())
            return {family};
    }
    return designed;
}

// Each list is mapped once, on first use; the font database is read by then.
QFont markFont()
{
    static const QStringList families = firstInstalled(MarkFamilies);
    return font(families, 37, QFont::Black);
}

QFont scoreFont()
{
    static const QStringList families = firstInstalled(ScoreFamilies);
    return font(families, 16);
}

QFont dialogFont()
{
    static const QStringList families = firstInstalled(DialogFamilies);
    return font(families, 11);
}

void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
    widget.setPalette(palette);
}

void fixSurface(QWidget& widget, const QColor& background)
{
    // Disabled text halfway between black and the background: plainly
    // greyed, and still readable (3.6:1 on the dialogs' green).
    const QColor greyed = QColor::fromRgbF(background.redF() / 2, background.greenF() / 2,
                                           background.blueF() / 2);
    const QColor buttonGreyed = QColor::fromRgbF(ButtonFace.redF() / 2, ButtonFace.greenF() / 2,
                                                 ButtonFace.blueF() / 2);
    // The shades a style draws bevels and frames with, worked out from a
    // light button face as for a light desktop.
    const QPalette light(ButtonFace, background);
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor& written = group == QPalette::Disabled ? greyed : Black;
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText, written);
        // Some styles draw group captions in the text colour; fields and
        // radio marks draw it on the base colour.
        palette.setColor(group, QPalette::Text, written);
        palette.setColor(group, QPalette::Base, White);
        palette.setColor(group, QPalette::AlternateBase, background);
        palette.setColor(group, QPalette::PlaceholderText, greyed);
        palette.setColor(group, QPalette::Button, ButtonFace);
        palette.setColor(group, QPalette::ButtonText, group == QPalette::Disabled ? buttonGreyed : Black);
        for (const auto shade : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
                                 QPalette::Shadow})
            palette.setColor(group, shade, light.color(group, shade));
        palette.setColor(group, QPalette::Link, Link);
        palette.setColor(group, QPalette::LinkVisited, Link);
    }
    widget.setPalette(palette);
    // A widget under a style sheet (the radio groups) takes the desktop's
    // palette rather than its parent's, so each child is given the colours
    // too.
    for (QWidget* child : widget.findChildren<QWidget*>())
        child->setPalette(palette);
}

QPoint centredFramePosition(const QRect& area, const QSize& frameSize)
{
    return {area.x() + (area.width() - frameSize.width()) / 2,
            area.y() + (area.height() - frameSize.height()) / 2};
}

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    // Before the window manager has framed the window, frameGeometry() is the
    // bare window; move() places the frame's corner either way.
    window.move(centredFramePosition(screen->availableGeometry(), window.frameGeometry().size()));
}

void place(QWidget& widget, const QRect& designed)
{
    const QWidget* parent = widget.parentWidget();
    widget.setGeometry(parent ? QStyle::visualRect(parent->layoutDirection(), parent->rect(), designed)
                              : designed);
}

// Places a group's radio buttons at their natural size, spread evenly
// below the caption. The small side group has just room for its two items
// between the caption and the bottom edge, which a style's own margins would
// squeeze; so they are placed by hand.
void placeRadios(QGroupBox& group)
{
    // A classic group frame: the caption sits on the frame's top line, so
    // the items have the room below the caption.
    group.setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(dark); border-radius: 2px; margin-top: 0.5em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    const auto radios = group.findChildren<QRadioButton*>();
    if (radios.isEmpty())
        return;
    const int count = static_cast<int>(radios.size());
    const int height = radios.front()->sizeHint().height();
    const int top = std::min(group.fontMetrics().ascent() + 2, group.height() - count * height);
    const int gap = (group.height() - 1 - top - count * height) / count;
    int y = top + std::max(0, gap) / 2;
    // Each as wide as its text, so that nothing beside the group's items
    // (the rounds field) lies over one, in either direction.
    for (QRadioButton* radio : radios) {
        place(*radio, {8, y, std::min(radio->sizeHint().width(), group.width() - 16), height});
        y += height + std::max(0, gap);
    }
}

}  // namespace look
