// A scripted driver for the demo's player: by game time it walks, turns and walks off the ledge
// through the input router's manual values (as a touch stick would), runs and jumps as a player
// does, with the run and jump keys (the touch buttons on the touch scheme), then switches
// tap-to-move on and clicks a point on the ground through the scripted mouse. Once a second it
// appends a line with the character's position, ground state, animator state and speed to the
// journal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/keyCode.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

class playerController;
class playerInputManager;
class playerNavMeshSystem;

namespace engine {
class Camera;
}

namespace content {

class DemoPilot : public engine::Behaviour {
  public:
    // One step of the script: from `start` seconds on, the router's axes are (horizontal,
    // vertical); `run` holds the run key down for the step (a walk to a point lets go of it as it
    // arrives); `jump` presses the jump key once when the step begins.
    struct Step {
        float start;
        const char* what;
        float horizontal;
        float vertical;
        bool run;
        bool jump;
        // When set, the pilot steers toward this point each frame instead of holding fixed axes:
        // it pushes the stick toward the point as seen from the camera, as a player would, and
        // lets go once the body is within `arriveRadius` of it (on the ground plane). Later
        // steps wait until the walk has arrived (or given up).
        std::optional<engine::Vector3> walkTo = std::nullopt;
        float arriveRadius = 0.3f;
    };

    // A step that walks (or runs) to `point`, arriving within `radius`.
    static Step walkToStep(float start, const char* what, engine::Vector3 point, bool run = false,
                           float radius = 0.3f) {
        return Step{start, what, 0, 0, run, false, point, radius};
    }

    std::vector<std::string>* journal = nullptr;
    engine::Ref<playerController> motor;
    engine::Ref<playerInputManager> router;
    std::vector<Step> script;
    float reportInterval = 1.0f;

    // The tap after the script: at `start` seconds tap-to-move is switched on and the screen
    // point of `point` (seen through `camera`) is clicked. The walk ends when the scheme drops
    // its target.
    struct Tap {
        float start;
        engine::Vector3 point;
    };
    std::optional<Tap> tap;
    engine::Ref<playerNavMeshSystem> tapToMove;
    engine::Ref<engine::Camera> camera;

    // The script of the demo level: walk, run, turn, jump, walk off the ledge, stop.
    static std::vector<Step> demoScript();

    // Whether the tap's walk has ended (the player stopped at the target, or the tap found none).
    bool tapWalkEnded() const { return tapPhase == TapPhase::ended; }

    void start() override;
    void update() override;
    // Switched off, the pilot lets go of the stick and of its keys: held values would walk the
    // player on.
    void onDisable() override;

    // The jump as a player presses it: the jump key down for a frame (on the touch scheme, a
    // finger on the jump button). An area that plays the player calls it for his jumps.
    void jump();
    // Holds the run key down (or its touch button) for an area that plays a sprint of its own,
    // beside the script's running walks; false lets go of it.
    void holdRun(bool held);

    // Appends `steps` to the script, kept in order of their start times. Each area of the level
    // adds the steps that play it (see demoLevel.cpp).
    void addSteps(const std::vector<Step>& steps);
    // The level goes on from `reading` after a load: the steps and the tap before it were
    // played before the load, and are neither played again nor taken from the areas later.
    void resumeFrom(float reading);

  private:
    size_t next = 0;
    float resumedFrom = -1;
    std::optional<Step> steering;  // the walk-to step being played
    float steeringSince = 0;
    static constexpr float kWalkGiveUpSeconds = 20.0f;
    void steer();
    float nextReport = 0;
    enum class TapPhase { waiting, pressed, walking, ended };
    TapPhase tapPhase = TapPhase::waiting;
    bool targetSeen = false;
    bool pathNoted = false;
    void report();
    void updateTap(float now);
    void note(const std::string& what, float now);
    void releaseKeysHeldFromBefore();

    // One of the player's actions as the pilot's hand holds it: down through the action's key,
    // or on the touch scheme through a finger on its touch button, and up the same way.
    struct Press {
        explicit Press(int fingerId) : finger(fingerId) {}
        int finger;
        bool down = false;
        bool byFinger = false;
        engine::KeyCode key = engine::KeyCode::None;
        engine::Vector2 at;
        std::int64_t frame = 0;
    };
    Press jumpPress{20};
    Press runPress{21};
    bool scriptRuns = false;
    bool areaRuns = false;
    void pressDown(Press& press, const char* action);
    void letGo(Press& press);
    // Presses or lets go of the run as the script's step and the area want it.
    void holdRunAsWanted();
};

}  // namespace content
