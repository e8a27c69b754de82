// The base of the areas' scripted drivers: a list of actions stepped on the level's clock, and
// the hands that press keys and the mouse through the scripted input layer and write what they
// do into the journal under the area's name. Beside it, the pieces an area's own behaviour uses
// alike: what its phases read each frame, the one key it holds down, and its set-out by hand.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/levelClock.h"
#include "engine/core/behaviour.h"
#include "engine/input/keyCode.h"
#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
class ScriptedInput;
}  // namespace engine

namespace content {

// What the phases of an area's script read each frame, for an area that steps through its
// phases one function each: the level's clock and where the player stands.
struct PhaseFrame {
    float now;
    engine::Vector3 at;
};

// The one key an area's own behaviour keeps down through the hands at a time: tapped down, it
// stays down until released.
struct HeldKey {
    engine::KeyCode key = engine::KeyCode::None;

    void tap(engine::KeyCode down);
    // Lets `up` go; false when it is not the key held down.
    bool release(engine::KeyCode up);
    // Lets go of the key held down, if any.
    void releaseAny();
};

// Played by hand, an area stands set out from the level's start and its script does not run:
// nothing moves or goes away without the player. An area's own behaviour that shows its objects
// only in its window keeps one and asks it first thing every frame.
class AreaSetOutByHand {
  public:
    // True when the level is played by hand, and the frame's script is to be skipped; the first
    // time, `setOut` sets the area out before it answers.
    bool played(const std::function<void()>& setOut);

  private:
    bool setOut_ = false;
};

class AreaDriver : public engine::Behaviour {
  public:
    // One step of an area's script: it may run `after` seconds after the step before it was
    // done, and is done when `run` returns true (false: it is tried again next frame).
    struct Action {
        float after;
        std::function<bool()> run;
    };

    std::vector<std::string>* journal = nullptr;
    std::vector<Action> actions;

    // Played by hand, the areas only set out what the player meets (targets, devices, pickups,
    // buildings): the hands press no key and click nothing, the pilot is sent nowhere and no
    // timed step runs, so nothing happens that the player did not do. Set by the app before the
    // level is built.
    static void setPlayedByHand(bool byHand);
    static bool playedByHand();
    // The scripted input the areas' hands press through; played by hand, an input nothing
    // reads, so that a press made there is dropped.
    static engine::ScriptedInput& hands();

    // A journal line stamped with the level's clock: "<area>: <what>".
    void note(const std::string& what) const;
    // A key pressed now and let go at the start of the next frame.
    bool tap(engine::KeyCode key, const std::string& what);
    // A key pressed now and let go `frames` frames after the next one.
    bool tapFor(engine::KeyCode key, const std::string& what, int frames);
    bool hold(engine::KeyCode key, const std::string& what);
    bool letGo(engine::KeyCode key, const std::string& what);
    static void pointAt(engine::Vector3 screen);
    // A left click on the centre of `target`'s RectTransform; false while it is missing or
    // inactive.
    bool click(engine::SceneObject* target, const std::string& what);
    // A press of a mouse button wherever the pointer is, let go at the start of the next frame.
    bool mouseTap(int button, const std::string& what);
    // Whether the driver's object (the player, for the areas that drive him) stands within
    // `within` of `spot` on the ground plane.
    bool standsAt(engine::Vector3 spot, float within = 0.6f) const;
    // Sends the player on to `spot` from wherever he is, through the pilot on the same object.
    bool walkTo(engine::Vector3 spot, const char* what);

  protected:
    // `area` heads the journal lines; `shortestWait` is the least time between two actions.
    explicit AreaDriver(std::string area, float shortestWait = 0.2f);

    // Lets go of what the hands pressed for a frame (keys first, then the mouse button). False
    // when there is no input system: the driver then does nothing this frame.
    bool letGoOfTaps();
    // Whether the hands pressed something that letGoOfTaps lets go of this frame.
    bool holdsTaps() const { return !releases_.empty() || mouseDown_; }
    // The first action's wait counts from `now`. In a level built from a load the pilot made,
    // the actions the driver had done before the load are skipped: the slot holds what they did.
    void startActions(float now);
    // Runs the next action once its wait is over; true when it was done this frame.
    bool stepActions(float now);
    size_t actionsLeft() const { return actions.size() > next_ ? actions.size() - next_ : 0; }
    void dropActions();
    // Whether the driver had started its actions when the level was saved and loaded again:
    // what it sets out as it starts stands as the slot gave it back, and is not set out again.
    bool startedBeforeTheLoad() const;
    // The driver plays a script of its own in a level built from a load (what it does after
    // the load it made itself): none of its actions is skipped.
    void playOwnScriptAfterTheLoad() { ownScriptAfterLoad_ = true; }

  private:
    struct Release {
        engine::KeyCode key;
        int frames;
    };

    std::string area_;
    // The name the driver's progress is kept by through a load.
    std::string progressName_;
    float shortestWait_;
    bool ownScriptAfterLoad_ = false;
    size_t next_ = 0;
    float lastDone_ = 0;
    std::vector<Release> releases_;
    bool mouseDown_ = false;
    int mouseButton_ = 0;
};

}  // namespace content
