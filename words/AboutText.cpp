#include "AboutText.h"

#include "ProgramInfo.h"

namespace {

// The year in LICENSE's copyright line.
constexpr int CopyrightYear = 2026;

}  // namespace

QString AboutText::caption()
{
    return tr("About Veltiro");
}

QString AboutText::version()
{
    return tr("Version %1").arg(QLatin1String(veltiro::Version));
}

QString AboutText::summary()
{
    return tr("Noughts and crosses on a 3 × 3 board, against the computer or a friend.");
}

QString AboutText::copyright()
{
    return tr("© %1 Veltiro developers").arg(CopyrightYear);
}

QString AboutText::licence()
{
    return tr("Free software under the MIT licence, without any warranty.");
}

QString AboutText::codeLabel()
{
    return tr("Source code:");
}

QString AboutText::homepage()
{
    return QLatin1String(veltiro::Homepage);
}

QString AboutText::guidePointer()
{
    return tr("The rules and the keys: Help → How to Play (F1).");
}
