#include "Look.h"

#include <QStringList>
#include <QWidget>

namespace look {
namespace {

QFont font(const QStringList& families, int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont result;
    result.setFamilies(families);
    result.setPixelSize(pixelSize);
    result.setWeight(weight);
    return result;
}

}  // namespace

QFont markFont()
{
    return font({"Arial Black", "Archivo Black", "DejaVu Sans", "Nimbus Sans"}, 37, QFont::Black);
}

QFont scoreFont()
{
    return font({"Bookman Old Style", "URW Bookman", "TeX Gyre Bonum", "serif"}, 16);
}

QFont dialogFont()
{
    return font({"MS Sans Serif", "Microsoft Sans Serif", "Nimbus Sans", "DejaVu Sans"}, 11);
}

void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
    widget.setPalette(palette);
}

void keepLookWhenDisabled(QWidget& widget)
{
    QPalette palette = widget.palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        if (r == QPalette::NoRole)
            continue;
        palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
    }
    widget.setPalette(palette);
}

}  // namespace look
