/*
 * Composes the main window's title for the eye and for the ear from the build's version strings.
 */
#include "Captions.h"

#include "ProgramInfo.h"

QString Captions::mainWindowTitle()
{
    return tr("Veltiro %1").arg(QLatin1String(veltiro::Version));
}

QString Captions::mainWindowSpokenTitle()
{
    QString title = tr("Veltiro, version %1").arg(QLatin1String(veltiro::VersionNumber));
    const QLatin1String stage(veltiro::VersionStage);
    // Only "beta" has a translation; another stage is appended as it stands.
    if (stage == QLatin1String("beta"))
        title += tr(", beta");
    else if (!stage.isEmpty())
        title += QStringLiteral(", ") + stage;
    return title;
}
