// The command line of game_demo, read strictly: an option it does not know, a missing value or
// a value that is not a number is an error, so a mistyped command never runs a different demo
// in silence.
#pragma once

#include <string>

namespace app {

struct DemoOptions {
    int frames = 300;
    bool framesGiven = false;
    float dt = 1.0f / 60.0f;
    // Headless with an offscreen renderer: a PNG of the screen every `screenshotEvery` frames
    // (0: none) into `screenshotDir`.
    int screenshotEvery = 0;
    std::string screenshotDir;
    // An SDL2 window, played in real time with keyboard, mouse or gamepad; `scripted` lets the
    // demo's pilot drive instead (for unattended runs).
    bool window = false;
    bool scripted = false;
    // The level to start straight in (`--level NAME`) instead of the home menu; empty: the
    // home menu, whose new game starts the first level. `--menu` asks for the home menu.
    std::string level;
    bool help = false;

    // False with `error` ("unknown option '--fast'") when the line cannot be used.
    static bool parse(int argc, const char* const* argv, DemoOptions& out, std::string& error);
    static const char* usage();
};

}  // namespace app
