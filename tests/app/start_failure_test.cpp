// The one line a failed start prints, from the messages Qt gave on the way.
#include "StartFailure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// No text is part of another, so the line compared shows which one was chosen. The cause takes the
// place of %1: "EGL error" gives "failed: EGL error".
const start::Texts texts{"no display", "no wayland plugin", "failed: %1"};

struct Case {
    const char* name;
    // The messages that came before the fatal one, in the order they were given; may be empty.
    std::vector<start::Message> held;
    const char* fatal;
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// without it a failed case is shown as raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class FailureLine : public testing::TestWithParam<Case> {};

TEST_P(FailureLine, NamesTheCause)
{
    const Case& c = GetParam();
    // As a std::string the result is compared with the expected characters, not by pointer.
    EXPECT_EQ(start::failureLine(texts, c.held, c.fatal).toStdString(), c.line);
}

// Held in three cases, and in none of them may it reach the line.
const start::Message RuntimeDirWarning{
    QtWarningMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"};
// Gives "no display" with XcbNotLoaded, but yields to a missing wayland plugin when both are held.
const start::Message NoX{QtWarningMsg, "qt.qpa.xcb", "could not connect to display "};
const start::Message XcbNotLoaded{
    QtInfoMsg, "qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."};
// The last case expects both sentences before the first line break, and nothing of the plugin
// list.
const char* const NoPlatform =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: xcb.";

// The last argument names each test after its case, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Start, FailureLine,
    testing::Values(
        Case{"NoDisplay", {NoX, XcbNotLoaded}, NoPlatform, "no display"},
        Case{"WaylandWithoutItsPlugin",
             {{QtWarningMsg, "qt.qpa.plugin", "Could not find the Qt platform plugin \"wayland\" in \"\""},
              NoX, XcbNotLoaded},
             NoPlatform, "no wayland plugin"},
        Case{"UnknownPlugin",
             {RuntimeDirWarning,
              {QtWarningMsg, "qt.qpa.plugin", "Could not find the Qt platform plugin \"nosuch\" in \"\""}},
             NoPlatform, "failed: Could not find the Qt platform plugin \"nosuch\" in \"\""},
        // A warning from elsewhere is not the cause: the failure after it is.
        Case{"AWarningBeforeTheFailure", {RuntimeDirWarning}, "Could not find DRM device!",
             "failed: Could not find DRM device!"},
        Case{"ACriticalMessage",
             {RuntimeDirWarning, {QtWarningMsg, "default", "Could not initialize egl display"},
              {QtCriticalMsg, "default", "EGL error"}},
             "EGL error at startup", "failed: EGL error"},
        Case{"TheFirstLineOfTheFatalMessage", {}, NoPlatform,
             "failed: This application failed to start because no Qt platform plugin could be "
             "initialized. Reinstalling the application may fix this problem."}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
