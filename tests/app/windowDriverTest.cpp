// A window on a video driver that draws nowhere is refused, unless that driver was asked for.
#include <gtest/gtest.h>

#include <string>

#include "app/windowDriver.h"

using app::unseenWindowReason;

TEST(WindowDriver, AFallbackThatDrawsNowhereIsRefusedUnlessAskedFor) {
    struct Case {
        const char* driver;
        const char* requested;
        bool refused;
    };
    // A mismatch alone refuses nothing: kmsdrm passes though x11 was asked for. Offscreen and
    // dummy pass only when the request names that same driver, so a null, an empty or an "x11"
    // request leaves offscreen refused.
    const Case cases[] = {
        {"x11", nullptr, false},      {"wayland", nullptr, false},       {"kmsdrm", "x11", false},
        {"offscreen", nullptr, true}, {"dummy", nullptr, true},          {"offscreen", "", true},
        {"offscreen", "x11", true},   {"offscreen", "offscreen", false}, {"dummy", "dummy", false},
    };
    for (const Case& c : cases) {
        const std::string reason = unseenWindowReason(c.driver, c.requested);
        // An empty reason means the window is accepted. The null request is swapped for text
        // because streaming a null char pointer is undefined.
        EXPECT_EQ(!reason.empty(), c.refused)
            << c.driver << " asked for as " << (c.requested ? c.requested : "(nothing)");
    }
    // Compared word for word, so any rewording of the message must be repeated here.
    EXPECT_EQ(unseenWindowReason("offscreen", nullptr),
              "there is no display to show it on: SDL fell back to its 'offscreen' video driver, "
              "which draws nowhere (set DISPLAY or WAYLAND_DISPLAY, or run the game under Xvfb "
              "as tools/window-demo.sh does; SDL_VIDEODRIVER=offscreen keeps the unseen window)");
}
