#include "Application.h"

#include "AccessKeyStyle.h"
#include "Accessibility.h"
#include "ProgramInfo.h"

#include <QApplication>
#include <QIcon>

namespace app {

void setUpApplication(QApplication& app)
{
    // Settings and data folders are named after these, so they stay ASCII.
    QApplication::setOrganizationName("veltiro");
    QApplication::setApplicationName("veltiro");
    QApplication::setApplicationVersion(QString::fromLatin1(veltiro::Version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(veltiro::DesktopId));
    app.setWindowIcon(QIcon(":/veltiro.png"));
    ui::underlineAccessKeysWithAltOnly(app);
    ui::installAccessibleInterfaces();
}

}  // namespace app
