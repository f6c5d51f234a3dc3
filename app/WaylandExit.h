// The end of the process on Wayland. There, Debian 12's Qt 6.4 can hang for
// ever in its own shutdown, after the game is over: the closing display waits
// for Qt's Wayland event thread, which waits for a read the display never
// makes. On Wayland this ends the process straight after the game instead,
// once everything the game keeps is written and closed; elsewhere the
// program ends as usual.
//
// Declare it in main right after the application, so that everything
// declared later (the stores, the game) is gone before it ends the process:
//
//     QApplication app(argc, argv);
//     app::WaylandExit waylandExit;
//     ...
//     return waylandExit.status(app::play(random, settings, records));
#pragma once

namespace app {

class WaylandExit {
public:
    WaylandExit() = default;
    // On Wayland, once status() has been given: flushes the standard streams
    // and ends the process with that status, before Qt shuts down.
    ~WaylandExit();

    WaylandExit(const WaylandExit&) = delete;
    WaylandExit& operator=(const WaylandExit&) = delete;

    // The status the program ends with; returns it, for main to return.
    int status(int status)
    {
        status_ = status;
        given_ = true;
        return status;
    }

    // Whether the platform is one whose shutdown is skipped.
    static bool skipsShutdown();

private:
    int status_ = 0;
    bool given_ = false;
};

}  // namespace app
