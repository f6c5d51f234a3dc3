/*
 * Sets the application name, desktop file name and window icon, all of them process-wide, on Qt's
 * application object.
 */
#include "Application.h"

#include "Look.h"
#include "ProgramInfo.h"
#include "Texts.h"

#include <QApplication>
#include <QIcon>

namespace ui {

void setUpApplication(QApplication& app)
{
    QApplication::setApplicationName(look::text(texts::AppTitle));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(veltiro::DesktopId));
    app.setWindowIcon(QIcon(":/veltiro.png"));
}

}  // namespace ui
