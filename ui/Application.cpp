#include "Application.h"

#include "Captions.h"

#include <QApplication>
#include <QIcon>

namespace ui {

void setUpApplication(QApplication& app)
{
    // Settings and data folders are named after these, so they stay ASCII.
    QApplication::setOrganizationName("veltiro");
    QApplication::setApplicationName("veltiro");
    QApplication::setApplicationDisplayName(captions::text(captions::AppTitle));
    QApplication::setApplicationVersion(QStringLiteral(VELTIRO_VERSION));
    QGuiApplication::setDesktopFileName("veltiro");
    app.setWindowIcon(QIcon(":/veltiro.png"));
}

}  // namespace ui
