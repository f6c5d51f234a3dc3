#include "Captions.h"

#include "ProgramInfo.h"

QString Captions::mainWindowTitle()
{
    return tr("Veltiro (v.%1)").arg(QLatin1String(veltiro::Version));
}
