/*
 * Works on the one ScreenState held by the RenderSystem instance; the calls keep nothing of their
 * own. Setters that can alter the surface size or the orientation save the old values, write the
 * new ones, then pass the old ones to changed, which compares them and tells the listeners.
 * Full-screen mode, display mode, rotation permissions, sleep time-out, dpi and safe area are
 * stored without a notice of their own. A device turn takes the same path as a requested
 * orientation, once its permission has been checked.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/render/renderSystem.h"

namespace engine {
namespace {

ScreenState& state() {
    return RenderSystem::instance().screen;
}

bool isPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

// AutoRotation falls to the default and counts as not allowed, so a device turn has to name one of
// the four concrete orientations.
bool allowed(const ScreenState& s, ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait:
            return s.autorotateToPortrait;
        case ScreenOrientation::PortraitUpsideDown:
            return s.autorotateToPortraitUpsideDown;
        case ScreenOrientation::LandscapeLeft:
            return s.autorotateToLandscapeLeft;
        case ScreenOrientation::LandscapeRight:
            return s.autorotateToLandscapeRight;
        default:
            return false;
    }
}

}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}

void Screen::setSize(int width, int height) {
    if (width < 1 || height < 1) {
        Debug::logWarning("Screen.setSize: size " + std::to_string(width) + "x" +
                          std::to_string(height) + " refused");
        return;
    }
    ScreenState& s = state();
    int ow = s.width, oh = s.height;
    s.width = width;
    s.height = height;
    // The state already holds the new size here; setting the size it had before announces nothing.
    changed(ow, oh, s.orientation);
}

std::vector<Resolution> Screen::resolutions() {
    return state().resolutions;
}

void Screen::setResolutions(std::vector<Resolution> modes) {
    // Width decides first, then height, then the rate as a ratio: 1280x720 comes before 1920x1080,
    // and 60000/1001 (about 59.94) before 60/1, though refreshRate() rounds both to 60.
    std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        if (a.width != b.width) return a.width < b.width;
        if (a.height != b.height) return a.height < b.height;
        return a.refreshRateRatio.value() < b.refreshRateRatio.value();
    });
    state().resolutions = std::move(modes);
}

Resolution Screen::currentResolution() {
    const ScreenState& s = state();
    return s.display;
}

void Screen::setResolution(int width, int height, bool fullScreen, int refreshRate) {
    // A negative rate becomes 0, which the other overload takes as keeping the display's present
    // rate.
    setResolution(width, height,
                  fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed,
                  RefreshRate{unsigned(std::max(refreshRate, 0)), 1});
}

void Screen::setResolution(int width, int height, FullScreenMode mode, RefreshRate refreshRate) {
    if (width < 1 || height < 1) {
        Debug::logWarning("Screen.setResolution: size " + std::to_string(width) + "x" +
                          std::to_string(height) + " refused");
        return;
    }
    ScreenState& s = state();
    int ow = s.width, oh = s.height;
    s.fullScreenMode = mode;
    s.width = width;
    s.height = height;
    // Windowed leaves the display mode alone. The display is written before changed runs, so a
    // listener that asks for currentResolution sees the new mode.
    if (mode != FullScreenMode::Windowed) {
        s.display.width = width;
        s.display.height = height;
        if (refreshRate.numerator != 0) s.display.refreshRateRatio = refreshRate;
    }
    changed(ow, oh, s.orientation);
}

bool Screen::fullScreen() {
    return state().fullScreenMode != FullScreenMode::Windowed;
}

void Screen::setFullScreen(bool fullScreen) {
    setFullScreenMode(fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

FullScreenMode Screen::fullScreenMode() {
    return state().fullScreenMode;
}

void Screen::setFullScreenMode(FullScreenMode mode) {
    ScreenState& s = state();
    s.fullScreenMode = mode;
    // The surface keeps its size and the display adopts it, so there is no size change to
    // announce.
    if (mode != FullScreenMode::Windowed) {
        s.display.width = s.width;
        s.display.height = s.height;
    }
}

ScreenOrientation Screen::orientation() {
    return state().orientation;
}

void Screen::setOrientation(ScreenOrientation orientation) {
    ScreenState& s = state();
    if (orientation == ScreenOrientation::AutoRotation) {
        // Only records the request; nothing turns and nothing is announced until rotateDevice.
        s.autoRotation = true;
        return;
    }
    // A concrete orientation ends auto-rotation even when it is the one already in effect, so this
    // has to come before the early return.
    s.autoRotation = false;
    if (orientation == s.orientation) return;
    int ow = s.width, oh = s.height;
    ScreenOrientation old = s.orientation;
    // LandscapeLeft to Portrait turns 1920x1080 into 1080x1920; LandscapeLeft to LandscapeRight
    // keeps the size but is still announced as a change of orientation.
    if (isPortrait(orientation) != isPortrait(old)) {
        std::swap(s.width, s.height);
        std::swap(s.display.width, s.display.height);
    }
    s.orientation = orientation;
    changed(ow, oh, old);
}

void Screen::rotateDevice(ScreenOrientation deviceOrientation) {
    ScreenState& s = state();
    if (!s.autoRotation || !allowed(s, deviceOrientation)) return;
    setOrientation(deviceOrientation);
    // setOrientation has just cleared the flag, as for a fixed request; without setting it again
    // the screen would follow only the first turn.
    s.autoRotation = true;
}

bool Screen::autorotateToPortrait() {
    return state().autorotateToPortrait;
}
void Screen::setAutorotateToPortrait(bool a) {
    state().autorotateToPortrait = a;
}
bool Screen::autorotateToPortraitUpsideDown() {
    return state().autorotateToPortraitUpsideDown;
}
void Screen::setAutorotateToPortraitUpsideDown(bool a) {
    state().autorotateToPortraitUpsideDown = a;
}
bool Screen::autorotateToLandscapeLeft() {
    return state().autorotateToLandscapeLeft;
}
void Screen::setAutorotateToLandscapeLeft(bool a) {
    state().autorotateToLandscapeLeft = a;
}
bool Screen::autorotateToLandscapeRight() {
    return state().autorotateToLandscapeRight;
}
void Screen::setAutorotateToLandscapeRight(bool a) {
    state().autorotateToLandscapeRight = a;
}

int Screen::sleepTimeout() {
    return state().sleepTimeout;
}
void Screen::setSleepTimeout(int seconds) {
    state().sleepTimeout = seconds;
}
float Screen::dpi() {
    return state().dpi;
}
void Screen::setDpi(float dpi) {
    // The negated comparison also refuses NaN, for which dpi > 0 is false; infinity passes it and
    // needs the second test.
    if (!(dpi > 0) || !std::isfinite(dpi)) {
        Debug::logWarning("Screen dpi must be a positive number; the value was ignored");
        return;
    }
    state().dpi = dpi;
}

Rect Screen::safeArea() {
    const ScreenState& s = state();
    // A set area is returned as given, even after later resizes or turns; the fallback follows the
    // present surface size.
    if (s.safeAreaSet) return s.safeArea;
    return Rect(0.0f, 0.0f, float(s.width), float(s.height));
}

void Screen::setSafeArea(Rect area) {
    state().safeArea = area;
    state().safeAreaSet = true;
}

int Screen::addChangeListener(std::function<void(const ScreenChange&)> listener) {
    ScreenState& s = state();
    // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove
    // a newer listener.
    int id = s.nextListenerId++;
    s.listeners.push_back({id, std::move(listener)});
    return id;
}

// An unknown id matches nothing and leaves the list as it was.
void Screen::removeChangeListener(int id) {
    auto& l = state().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& x) { return x.id == id; }),
            l.end());
}

void Screen::changed(int oldWidth, int oldHeight, ScreenOrientation oldOrientation) {
    ScreenState& s = state();
    if (s.width == oldWidth && s.height == oldHeight && s.orientation == oldOrientation) return;
    // Filled once before the calls, so the listeners of this round get the same values even if one
    // of them changes the screen again.
    ScreenChange change{s.width, s.height, s.orientation};
    // A copy: listeners may add or remove listeners.
    auto listeners = s.listeners;
    // A listener removed during the round still gets this change; one added during it waits for
    // the next.
    for (auto& l : listeners)
        if (l.call) l.call(change);
}

}  // namespace engine
