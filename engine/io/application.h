// Application-wide settings and services: where persistent data and packed assets live, which
// platform the game behaves as, names and version, opening web pages, focus and quit.
//
// Settings are resolved in this order, the first that is set wins: a setter called by code
// (tests, the launcher), the command line (`applyCommandLine`), an environment variable, the
// default. Environment variables:
//   ENGINE_DATA_PATH    persistent data folder
//   ENGINE_ASSETS_PATH  packed read-only assets folder
//   ENGINE_PLATFORM     "desktop" (or "linux"), "android" or "ios"
//   ENGINE_URL_OPENER   program that opens URLs (default "xdg-open")
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Platform { Desktop, Android, IOS };

class Application {
  public:
    // Persistent data folder; created on first use. Default: $XDG_DATA_HOME/<company>/<product>,
    // or ~/.local/share/<company>/<product> when XDG_DATA_HOME is unset or not absolute.
    static std::string persistentDataPath();
    // An empty path restores the default.
    static void setPersistentDataPath(std::string path);

    // Read-only assets shipped with the game. Default: the nearest "content" folder at or above
    // the executable's folder, else the assets folder the build recorded (the checkout's
    // content folder) when it exists, else "content" in the working folder.
    static std::string streamingAssetsPath();
    static void setStreamingAssetsPath(std::string path);

    static Platform platform();
    static void setPlatform(Platform platform);
    // Android and iOS: the touch platforms.
    static bool isMobilePlatform();
    // "desktop", "android", "ios"; parse accepts "linux" for desktop, any case.
    static std::string_view platformName(Platform platform);
    static bool parsePlatform(std::string_view text, Platform& out);

    static std::string version();
    static void setVersion(std::string version);
    static std::string productName();
    static void setProductName(std::string name);
    static std::string companyName();
    static void setCompanyName(std::string name);

    // Always true in the built game: there is no edit mode.
    static bool isPlaying() { return true; }

    // The running engine's focus flag (headless runs are focused). Setting it goes through the
    // engine, which tells the game's behaviours.
    static bool isFocused();
    static void setFocused(bool focused);
    // Whether the game keeps running while it has no focus (a phone app in the background).
    static bool runInBackground();
    static void setRunInBackground(bool run);

    // Reads --data-path=PATH, --assets-path=PATH and --platform=NAME, each also as two
    // arguments (--data-path PATH); other arguments are left to the caller. A bad platform name
    // is reported and ignored.
    static void applyCommandLine(int argc, const char* const* argv);

    // Opens a web page, mail draft or local file with the desktop's opener. Only http, https,
    // mailto and file URLs made of printable URL characters are accepted; anything else is
    // refused with a warning. The URL reaches the opener as one argument, never through a shell.
    // Returns whether the opener was started.
    static bool openURL(std::string_view url);
    // The opener receives the full argument vector (program first). An empty function restores
    // the default, which starts the program detached with `spawnDetached`.
    using UrlOpener = std::function<bool(const std::vector<std::string>& command)>;
    static void setUrlOpener(UrlOpener opener);

    // Starts `command[0]` (searched on PATH) with the given arguments, without a shell and
    // without waiting for it; true when the program was found and started.
    static bool spawnDetached(const std::vector<std::string>& command);

    // Asks the game to end: unsaved preferences are flushed, then the running engine is told
    // (its behaviours get onApplicationQuit and its loop owner stops); with no engine the
    // process exits. A quit handler, when set, replaces all of this.
    static void quit();
    static void setQuitHandler(std::function<void()> handler);
    static bool isQuitting();

    // Back to defaults and the environment, as at start-up, with no opener or quit handler.
    static void resetSettings();
};

}  // namespace engine
