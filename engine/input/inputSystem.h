// The input poll of the frame loop: every frame, before anything else runs, the sources write
// what their devices did into the device state and the system builds the frame's snapshot and
// advances the virtual axes. Created with `Engine::current()->system<InputSystem>()` (the
// static `Input` API does that on first use).
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/engineSystem.h"
#include "engine/input/inputAxisTable.h"
#include "engine/input/inputDeviceState.h"
#include "engine/input/inputSnapshot.h"
#include "engine/input/touchTracker.h"

namespace engine {

class DesktopPointer;
class InputSource;
class ScriptedInput;

class InputSystem : public EngineSystem {
  public:
    InputSystem();
    ~InputSystem() override;

    // The current engine's input system, created on first use; null without an engine.
    static InputSystem* current();

    void beginFrame() override;
    int order() const override { return -100; }

    const InputSnapshot& snapshot() const { return snapshot_; }
    InputAxisTable& axes() { return axes_; }

    // The scripted source of tests and demos, created on first use.
    ScriptedInput& scripted();
    // More sources (SDL2 devices); polled in the order added, after the scripted source.
    void addSource(std::unique_ptr<InputSource> source);

    // The desktop pointer; by default the game window's own mouse (GameWindowPointer).
    DesktopPointer& desktopPointer() { return *pointer_; }
    // Null restores the default.
    void setDesktopPointer(std::unique_ptr<DesktopPointer> pointer);
    // Device changes made by the game itself (pointer warps, synthesized clicks), applied at
    // the next poll after every source.
    ScriptedInput& injected() { return *injected_; }

    // The window's size in pixels, as the display backend reports it (the UI screen reads it
    // unless rewired). Default 1280 x 720.
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    void setWindowSize(int width, int height);
    // The display's dots per inch; 0 when unknown.
    float windowDpi = 0;

    // The desktop cursor as the game wants it: locked (held in the window, hidden, the mouse
    // read only as motion, so the view turns past the window's edge) and shown. A window's
    // source applies them at its next poll.
    bool cursorLocked = false;
    bool cursorVisible = true;

    // When on, the left mouse button also reads as touch `emulatedFingerId` (off by default, so
    // on desktop the touch count is 0 unless touches are scripted or come from a touchscreen).
    bool mouseTouchEmulation = false;
    static constexpr int emulatedFingerId = 0;

    // An unknown axis or button name is logged once per name and per engine.
    void reportUnknown(const std::string& message);

  private:
    void buildSnapshot();

    InputDeviceState devices_;
    InputSnapshot snapshot_;
    InputAxisTable axes_;
    TouchTracker touches_;
    std::unique_ptr<ScriptedInput> scripted_;
    std::unique_ptr<ScriptedInput> injected_;
    std::vector<std::unique_ptr<InputSource>> sources_;
    std::unique_ptr<DesktopPointer> pointer_;
    std::unordered_set<std::string> reported_;
    Vector2 lastMousePosition_;
    bool firstPoll_ = true;
    int windowWidth_ = 1280;
    int windowHeight_ = 720;
};

}  // namespace engine
