/*
 * Fills the version into translated patterns, so each translation decides where the number stands.
 */
#include "Captions.h"

#include "ProgramInfo.h"

QString Captions::mainWindowTitle()
{
    return tr("Veltiro (v.%1 beta)").arg(QLatin1String(veltiro::Version));
}

QString Captions::mainWindowSpokenTitle()
{
    return tr("Veltiro, version %1, beta").arg(QLatin1String(veltiro::Version));
}
