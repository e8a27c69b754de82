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
    // In a window: the game runs as on a phone (the touch controls shown and played, the mouse
    // as a finger) in a window of a phone's 19.5:9.
    bool touch = false;
    // The window's size in pixels from `--size WxH`; 0 when not given (the default size).
    int sizeWidth = 0;
    int sizeHeight = 0;
    // The level to start straight in (`--level NAME`) instead of the home menu; empty: the
    // home menu, whose new game starts the first level. `--menu` asks for the home menu.
    std::string level;
    // The game's debug lines drawn over the picture (in a window or the screenshots).
    bool debugLines = false;
    // The persistent data folder from `--data-path DIR` (or `--data-path=DIR`); empty when not
    // given. A scripted run makes it fresh; a player in a window keeps his saves there.
    std::string dataPath;
    bool help = false;

    // False with `error` ("unknown option '--fast'") when the line cannot be used.
    static bool parse(int argc, const char* const* argv, DemoOptions& out, std::string& error);
    // False with `error` when the options ask for what this build cannot do: a window in a
    // build without one (`windowBuilt` false) is refused rather than run headless.
    bool fitsBuild(bool windowBuilt, std::string& error) const;
    // The window's size in pixels: `--size` when given, else 1280 x 720, or 1560 x 720 (19.5:9)
    // for touch.
    int windowWidth() const { return sizeWidth > 0 ? sizeWidth : touch ? 1560 : 1280; }
    int windowHeight() const { return sizeHeight > 0 ? sizeHeight : 720; }
    // Whether the demo's pilots play (headless, or a window with `--scripted`): such a run starts
    // a new game in a data folder of its own, so that every run plays the same.
    bool scriptedRun() const { return !window || scripted; }
    static const char* usage();
};

}  // namespace app
