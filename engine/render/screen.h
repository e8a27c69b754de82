// The display as the game sees it: the size of the drawing surface in pixels, the display's
// modes, full-screen state, orientation and rotation permissions, sleep time-out, dots per inch
// and the safe area. Headless runs keep all of it as data; tests set the size directly. Every
// change of size or orientation is announced to the change listeners at once, in the call that
// made it.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/rect.h"

namespace engine {

struct RefreshRate {
    unsigned numerator = 60;
    unsigned denominator = 1;
    double value() const { return denominator == 0 ? 0.0 : double(numerator) / denominator; }
    bool operator==(const RefreshRate&) const = default;
};

struct Resolution {
    int width = 0;
    int height = 0;
    RefreshRate refreshRateRatio;
    // Whole hertz, rounded to nearest.
    int refreshRate() const { return int(refreshRateRatio.value() + 0.5); }
    bool operator==(const Resolution&) const = default;
};

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};
enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

// Values of `Screen::sleepTimeout` besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct ScreenChange {
    int width = 0;
    int height = 0;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

// The screen state of one engine (kept by its render system).
struct ScreenState {
    int width = 1920;
    int height = 1080;
    Resolution display{1920, 1080, {60, 1}};
    std::vector<Resolution> resolutions;
    FullScreenMode fullScreenMode = FullScreenMode::FullScreenWindow;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;  // in effect
    bool autoRotation = false;  // AutoRotation requested: follows the device
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    float dpi = 96.0f;
    bool safeAreaSet = false;
    Rect safeArea;
    struct Listener {
        int id;
        std::function<void(const ScreenChange&)> call;
    };
    std::vector<Listener> listeners;
    int nextListenerId = 1;
};

class Screen {
  public:
    static int width();
    static int height();
    // Resizes the drawing surface (a window resize; tests use it to play a device).
    static void setSize(int width, int height);

    // The display's modes, smallest first; settable to play a device.
    static std::vector<Resolution> resolutions();
    static void setResolutions(std::vector<Resolution> modes);
    // The display's current mode: the full-screen size while full screen, else the desktop's.
    static Resolution currentResolution();
    // Sets the surface size and full-screen state; in full screen the display switches to that
    // mode (refresh rate 0 keeps the current one). Sizes below 1 are refused with a warning.
    static void setResolution(int width, int height, bool fullScreen, int refreshRate = 0);
    static void setResolution(int width, int height, FullScreenMode mode,
                              RefreshRate refreshRate = {0, 1});

    static bool fullScreen();
    static void setFullScreen(bool fullScreen);
    static FullScreenMode fullScreenMode();
    static void setFullScreenMode(FullScreenMode mode);

    // Switching between a portrait and a landscape orientation swaps width and height.
    // AutoRotation keeps the current orientation until the device turns (`rotateDevice`).
    // The orientation in effect (AutoRotation is a request, never read back).
    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation orientation);
    // The device turned: with AutoRotation requested and that orientation allowed, the screen
    // follows it.
    static void rotateDevice(ScreenOrientation deviceOrientation);
    static bool autorotateToPortrait();
    static void setAutorotateToPortrait(bool allowed);
    static bool autorotateToPortraitUpsideDown();
    static void setAutorotateToPortraitUpsideDown(bool allowed);
    static bool autorotateToLandscapeLeft();
    static void setAutorotateToLandscapeLeft(bool allowed);
    static bool autorotateToLandscapeRight();
    static void setAutorotateToLandscapeRight(bool allowed);

    static int sleepTimeout();
    static void setSleepTimeout(int seconds);
    static float dpi();
    static void setDpi(float dpi);
    // The part of the screen free of notches and rounded corners, in pixels; the whole screen
    // unless set.
    static Rect safeArea();
    static void setSafeArea(Rect area);

    // Size and orientation change notifications. Returns an id for removal.
    static int addChangeListener(std::function<void(const ScreenChange&)> listener);
    static void removeChangeListener(int id);

  private:
    static void changed(int oldWidth, int oldHeight, ScreenOrientation oldOrientation);
};

}  // namespace engine
