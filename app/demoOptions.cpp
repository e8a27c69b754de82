/*
 * Turns the command line into a DemoOptions in one pass from left to right, stopping at the first
 * mistake with a message in error. Each option that takes values first checks that enough
 * arguments remain, then steps the index over them; the small readers above parse turn text into
 * numbers and leave their outputs alone when they refuse it. Rules that tie two options together
 * are checked after the loop. Whether the build can open a window is a separate question, answered
 * by fitsBuild on the finished options.
 */
#include "app/demoOptions.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace app {
namespace {

// Accepts a whole number from 0 to 100000000 that fills the text to its end: "300" passes, while
// "", "30x" and "-5" are refused. The upper bound also keeps the conversion from long to int free
// of loss. Zero is allowed here, so a caller that needs at least 1 checks that itself.
bool readInt(const char* text, int& out) {
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so a stale ERANGE from earlier would
    // refuse a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || v < 0 || v > 100000000) return false;
    out = int(v);
    return true;
}

constexpr int kMinWindowSide = 160;
constexpr int kMaxWindowSide = 8192;

bool readSeconds(const char* text, float& out) {
    char* end = nullptr;
    const float v = std::strtof(text, &end);
    // strtof also reads "nan" and "inf", hence the isfinite test. The range is above 0 up to and
    // including 1, so "1" passes and "0" does not.
    if (end == text || *end != '\0' || !std::isfinite(v) || v <= 0.0f || v > 1.0f) return false;
    out = v;
    return true;
}

// "WxH" with both sides whole numbers of pixels within what a window can be.
bool readSize(const char* text, int& width, int& height) {
    const std::string_view s = text;
    // Splits at the first x: "1280x720" gives "1280" and "720". In "1280x720x2" the second part is
    // "720x2", which readInt refuses because of the text after the number.
    const std::size_t x = s.find('x');
    if (x == std::string_view::npos) return false;
    const std::string w(s.substr(0, x));
    const std::string h(s.substr(x + 1));
    int wv = 0;
    int hv = 0;
    // The first character of each side must be a digit because strtol would skip leading spaces
    // and take a plus sign, letting "1280x +720" through.
    if (w.empty() || h.empty() || !std::isdigit(static_cast<unsigned char>(w[0])) ||
        !std::isdigit(static_cast<unsigned char>(h[0])) || !readInt(w.c_str(), wv) ||
        !readInt(h.c_str(), hv))
        return false;
    if (wv < kMinWindowSide || hv < kMinWindowSide || wv > kMaxWindowSide || hv > kMaxWindowSide)
        return false;
    // Written only once both sides have passed, so the caller gets a complete pair or keeps what
    // it had.
    width = wv;
    height = hv;
    return true;
}

}  // namespace

// The defaults and limits are spelled out as plain text here. A change to the fields' defaults, to
// kMinWindowSide or kMaxWindowSide, or to the ranges in the readers must be repeated by hand, and
// the window limits also stand in the error for --size.
const char* DemoOptions::usage() {
    return "usage: game_demo [--frames N] [--dt SECONDS] [--screenshot-every S DIR] [--window]\n"
           "                 [--scripted] [--touch] [--size WxH] [--level NAME]\n"
           "                 [--debug-lines] [--data-path DIR]\n"
           "  --frames N                run N frames (default 300; in a window: until closed\n"
           "                            when not given)\n"
           "  --dt SECONDS              game time per frame, 0 < dt <= 1 (default 1/60)\n"
           "  --screenshot-every S DIR  render offscreen and write a PNG of every S-th frame\n"
           "                            into DIR (created when missing)\n"
           "  --window                  play in a window with keyboard, mouse or gamepad\n"
           "                            (screenshots then show the window)\n"
           "  --scripted                in a window, the demo's pilot plays instead of you\n"
           "  --touch                   with --window: play as on a phone, the touch controls\n"
           "                            shown and the mouse as a finger, in a 19.5:9 window\n"
           "  --size WxH                with --window: the window's size in pixels (default\n"
           "                            1280x720, with --touch 1560x720), each side 160..8192\n"
           "  --level NAME              start straight in the level NAME (course, compound,\n"
           "                            outskirts, harbour, depot or proving), skipping the\n"
           "                            home menu and the loading screen; the run then plays\n"
           "                            the levels after it, travelling from each to the next\n"
           "                            (the proving ground travels nowhere)\n"
           "  --menu                    start at the home menu (the default)\n"
           "  --debug-lines             draw the game's debug lines over the picture (in a\n"
           "                            window or the screenshots)\n"
           "  --data-path DIR           the game's data folder (saves, settings). A scripted\n"
           "                            run (headless, or --window --scripted) starts a new\n"
           "                            game in it and needs it empty, missing or left by an\n"
           "                            earlier scripted run, which it empties first; without\n"
           "                            it, such a run takes ENGINE_DATA_PATH the same way, or\n"
           "                            else a new temporary folder. Played by hand, the game\n"
           "                            keeps its saves there (default: the player's own\n"
           "                            folder, ~/.local/share/ShooterStudio/SurvivalShooter)\n"
           "  --help                    print this and exit\n";
}

bool DemoOptions::parse(int argc, const char* const* argv, DemoOptions& out, std::string& error) {
    // Starts from the defaults, so nothing from an earlier parse survives. After a failure out
    // holds whatever was read before the mistake.
    out = DemoOptions{};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Tells whether count more arguments follow the current one. With argc 3 and the option at
        // index 2, 2 + 1 < 3 is false, so a lone last option is reported instead of argv being
        // read past its end.
        auto value = [&](int count) {
            if (i + count < argc) return true;
            error = "option '" + std::string(arg) + "' needs " +
                    (count == 1 ? "a value" : std::to_string(count) + " values");
            return false;
        };
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--frames") {
            if (!value(1)) return false;
            // Lets a caller tell an explicit --frames 300 from the default of 300.
            out.framesGiven = true;
            if (!readInt(argv[++i], out.frames)) {
                error =
                    "--frames needs a whole number of frames, not '" + std::string(argv[i]) + "'";
                return false;
            }
        } else if (arg == "--dt") {
            if (!value(1)) return false;
            if (!readSeconds(argv[++i], out.dt)) {
                error =
                    "--dt needs seconds above 0 and at most 1, not '" + std::string(argv[i]) + "'";
                return false;
            }
        } else if (arg == "--screenshot-every") {
            if (!value(2)) return false;
            if (!readInt(argv[++i], out.screenshotEvery) || out.screenshotEvery < 1) {
                error = "--screenshot-every needs a frame count of at least 1, not '" +
                        std::string(argv[i]) + "'";
                return false;
            }
            out.screenshotDir = argv[++i];
            if (out.screenshotDir.empty()) {
                error = "--screenshot-every needs a folder";
                return false;
            }
        } else if (arg == "--window") {
            out.window = true;
        } else if (arg == "--scripted") {
            out.scripted = true;
        } else if (arg == "--touch") {
            out.touch = true;
        } else if (arg == "--size") {
            if (!value(1)) return false;
            if (!readSize(argv[++i], out.sizeWidth, out.sizeHeight)) {
                error =
                    "--size needs a width and a height in pixels, 160 to 8192 each, as in "
                    "1280x720, not '" +
                    std::string(argv[i]) + "'";
                return false;
            }
        } else if (arg == "--level") {
            if (!value(1)) return false;
            out.level = argv[++i];
            // A leading dash means the name was left out and the next option was taken for it, as
            // in --level --window.
            if (out.level.empty() || out.level.front() == '-') {
                error = "--level needs the name of a level, not '" + out.level + "'";
                return false;
            }
        } else if (arg == "--menu") {
            // Undoes an earlier --level, and a later --level overrides it in turn: the last of the
            // two wins.
            out.level.clear();
        } else if (arg == "--debug-lines") {
            // The prefix "--data-path=" is 12 characters long, so substr(12) below is the folder
            // after the equals sign. Both spellings end in the same check, which refuses an empty
            // folder and one that starts with a dash.
            out.debugLines = true;
        } else if (arg == "--data-path" || arg.substr(0, 12) == "--data-path=") {
            if (arg == "--data-path") {
                if (!value(1)) return false;
                out.dataPath = argv[++i];
            } else {
                out.dataPath = std::string(arg.substr(12));
            }
            if (out.dataPath.empty() || out.dataPath.front() == '-') {
                error = "--data-path needs a folder, not '" + out.dataPath + "'";
                return false;
            }
        } else {
            error = (arg.substr(0, 1) == "-" ? "unknown option '" : "unexpected argument '") +
                    std::string(arg) + "'";
            return false;
        }
    }
    // Checked after the loop so that the order of the options does not matter: --touch --window
    // and --window --touch are both accepted.
    if (out.touch && !out.window) {
        error = "--touch needs --window (it turns the window's mouse into a finger)";
        return false;
    }
    // readSize lets no side below 160 through, so a width above 0 means --size was given.
    if (out.sizeWidth > 0 && !out.window) {
        error = "--size needs --window (it sets the window's size)";
        return false;
    }
    return true;
}

bool DemoOptions::fitsBuild(bool windowBuilt, std::string& error) const {
    if (window && !windowBuilt) {
        error =
            "--window: this build has no window: SDL2 was not found when it was configured "
            "(install libsdl2-dev, then configure and build again)";
        return false;
    }
    return true;
}

}  // namespace app
