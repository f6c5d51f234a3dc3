#include "WaylandExit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace app {

bool WaylandExit::skipsShutdown()
{
    // "wayland", "wayland-egl" and the other Wayland plugins.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

WaylandExit::~WaylandExit()
{
    if (!given_ || !skipsShutdown())
        return;
    // The settings and records are written and closed at each change, and
    // their stores are gone by now; only Qt's own clean-up is skipped.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status_);
}

}  // namespace app
