/*
 * Builds two walls with trigger zones, fits the player with a wall-running and a gravity wall-run
 * component, and scripts a run along the first wall and up the second. The build function empties
 * a shared record of those components, the play function fills it, and the station's steps and its
 * watch read it on every pass. Build therefore has to come before play, or the record would be
 * cleared under the running script. The waits for a run to start, for the climb and for the return
 * to the ground have time limits, so a failed run is noted and the script goes on.
 */
#include "content/levels/proving/northGround/provingWallRun.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingNorthGround.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/walls/wallRunningSystem.h"
#include "src/locomotion/walls/wallRunningZoneSystem.h"
#include "src/powers/gravityBoots/gravityWallRunSystem.h"
#include "src/powers/gravityBoots/gravityWallRunTriggerSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The long wall, its face to the east, from z 52 to z 66; its zone stands along that face.
constexpr float kRunWallFaceX = 3.2f, kRunWallSouthZ = 52, kRunWallNorthZ = 66;
// He starts 0.55 m east of the face, at x 3.75, so a run due north keeps him beside the wall. The
// spot is 4 m short of the wall's south end and 2 m short of the zone, which begins at z 50.
const Vector3 kRunStart(kRunWallFaceX + 0.55f, 0, 48);
// The tall wall, its face to the south at z 74; its zone stands before it.
constexpr float kTallWallFaceZ = 74;
// In line with the middle of the tall wall and 6 m south of its zone, which begins at z 68, so he
// enters the zone already moving.
const Vector3 kClimbStart(11, 0, 62);

// References to the two components that the play function adds to the player. The station tests
// them before use, so an empty record shows as a run that does not happen.
struct WallRunParts {
    engine::Ref<wallRunningSystem> runner;
    engine::Ref<gravityWallRunSystem> gravityRun;
};
// One static record serves the build, the play function and the station. It outlives a level,
// which is why the build resets it.
WallRunParts& wallRunParts() {
    static WallRunParts parts;
    return parts;
}

// The steps are queued once in begin() and then run in order. A step that returns false is run
// again, which is how the steps below wait for something; returning true moves the script on.
class WallRunsStation : public ProvingStation {
  public:
    WallRunsStation() : ProvingStation("wall runs", kWallRunsStart, kWallRunsEnd) {}

  private:
    // The level time at which the current wait began. A step that starts a wait sets it and the
    // following step measures its limit from it, so a new timed step needs its own reset.
    float since = 0;
    // Where the wall run began, in z. The value -1 marks that no run came about; it cannot be
    // mistaken for a real start, as the wall stands between z 52 and 66.
    float runStartZ = 0;
    // The greatest height reached during the climb, kept for the note that is written when the
    // climb fails.
    float highest = 0;
    // The zone state last noted by watch(). It starts false to match the runner, which the play
    // function adds switched off.
    bool zoneOn = false;

    // Looked up afresh at each call and possibly null, so callers test it first.
    playerController* motor() const { return sceneObject().getComponent<playerController>(); }
    Vector3 at() const { return sceneObject().transform().position(); }
    // Takes an offset from the player instead of a world point, and aims 1.5 m above it. From
    // (3.75, 0, 50) the offset (0, 0, 20) gives the point (3.75, 1.5, 70). As the point moves with
    // him, repeated calls keep him heading due north and he does not overtake his target.
    void lookAndPush(Vector3 ahead, float forward) {
        ProvingStation::lookAndPush(at() + ahead + Vector3(0, 1.5f, 0), forward);
    }
    // Queues two steps: one hands the movement to the pilot and ends at once, the other holds the
    // script until the player stands at the spot. The text is kept as a bare pointer until the
    // step runs, so it must be a string literal or live as long.
    void run(Vector3 spot, const char* what) {
        actions.push_back({0, [this, spot, what] {
                               if (DemoPilot* pilot = sceneObject().getComponent<DemoPilot>())
                                   pilot->addSteps(
                                       {DemoPilot::walkToStep(levelTime(), what, spot, true)});
                               return true;
                           }});
        actions.push_back({0, [this, spot] { return standsAt(spot, 0.5f); }});
    }

    // Notes the wall-running zone switching the player's wall running on and off.
    void watch() override {
        // The runner's flag is compared with the last one noted, so a line is written when it
        // changes and not on every pass.
        const wallRunningSystem* runner = wallRunParts().runner.get();
        if (!runner || runner->wallRunningEnabled == zoneOn) return;
        zoneOn = runner->wallRunningEnabled;
        note(zoneOn ? "in the wall-running zone: wall running is on"
                    : "out of the wall-running zone: wall running is off");
    }

    void begin() override {
        walkWay(NorthWay::there());
        walk(Vector3(kRunStart.x, 0, NorthWay::northEast.z), "walk west along the north ground");
        run(kRunStart, "run to the long wall's south end");
        actions.push_back({0.4f, [this] {
                               lookAndPush(Vector3(0, 0, 20), 1);
                               since = levelTime();
                               return true;
                           }});
        // Along the wall's face, the jump by its south end starts the run.
        actions.push_back({0, [this] {
                               lookAndPush(Vector3(0, 0, 20), 1);
                               // The jump comes at z 51.2, just before the wall's end but already
                               // 1.2 m inside the zone, so wall running has been switched on by
                               // the time he leaves the ground.
                               if (at().z < kRunWallSouthZ - 0.8f) return false;
                               if (DemoPilot* pilot = sceneObject().getComponent<DemoPilot>())
                                   pilot->jump();
                               note("press Space beside the long wall");
                               // Restarted at the jump, so that the two seconds allowed below do
                               // not include the run-up.
                               since = levelTime();
                               return true;
                           }});
        actions.push_back({0, [this] {
                               lookAndPush(Vector3(0, 0, 20), 1);
                               const wallRunningSystem* runner = wallRunParts().runner.get();
                               // The stick stays pushed while this step waits for the runner to
                               // take over. After two seconds without a run it sets the -1 mark
                               // and ends, so the script is not held here.
                               if (runner && runner->wallRunningActive) {
                                   runStartZ = at().z;
                                   note(runner->wallRunningOnLeftSide
                                            ? "wall run on the long wall, to his left"
                                            : "wall run on the long wall, to his right");
                                   since = levelTime();
                                   return true;
                               }
                               if (levelTime() > since + 2) {
                                   note("no wall run");
                                   runStartZ = -1;
                                   return true;
                               }
                               return false;
                           }});
        actions.push_back({0, [this] {
                               // With no run there is nothing to measure, and the step ends at
                               // once.
                               if (runStartZ < 0) return true;
                               lookAndPush(Vector3(0, 0, 20), 1);
                               const wallRunningSystem* runner = wallRunParts().runner.get();
                               if (runner && runner->wallRunningActive) return false;
                               // The last metre of the wall counts as its end. A run from z 52 to
                               // 65.4 reads as 13 m to its end, as 65.4 is past 65; one that stops
                               // at z 60 reads as 8 m, let go.
                               note(format("ran %.0f m along the wall", at().z - runStartZ) +
                                    (at().z > kRunWallNorthZ - 1 ? " to its end" : ", let go"));
                               return true;
                           }});
        // Holds the script until he has landed, so the next walk does not begin in the air.
        actions.push_back({0.6f, [this] {
                               letGoOfStick();
                               return motor() && motor()->isPlayerOnGround();
                           }});
        // At x 8 he is clear of the wall-running zone, whose east side is at x 6.2, before he
        // turns to the tall wall.
        walk(Vector3(8, 0, 62), "walk east away from the long wall");
        walk(kClimbStart, "walk to the tall wall's zone");
        actions.push_back({0.4f, [this] {
                               lookAndPush(Vector3(0, 0, 20), 1);
                               since = levelTime();
                               highest = 0;
                               return true;
                           }});
        // Walked into the zone, the player runs; at the wall his gravity turns to its face.
        actions.push_back(
            {0, [this] {
                 lookAndPush(Vector3(0, 0, 20), 1);
                 const gravityWallRunSystem* run = wallRunParts().gravityRun.get();
                 const Vector3 up = sceneObject().transform().up();
                 highest = std::max(highest, at().y);
                 // Both conditions are needed: the height shows that he has really gone up the
                 // face, and the active flag that the wall run took him there. The wall is 6 m
                 // high, so 2.5 m is reached well below its top. The face looks along -z, so an
                 // angle near 0 means his up has turned fully to it, and 90 that he is still
                 // upright.
                 if (run && run->isWallWalkActive() && at().y > 2.5f) {
                     note(
                         format("the gravity wall run: up the tall wall's face to %.1f m", at().y) +
                         format(", his up %.0f degrees from the face's",
                                Vector3::angle(up, Vector3(0, 0, -1))));
                     return true;
                 }
                 if (levelTime() > since + 8) {
                     note(format("no gravity wall run, highest %.1f m", highest));
                     return true;
                 }
                 return false;
             }});
        // Let go: he stops running, and the wall run hands him back the upright.
        actions.push_back({0, [this] {
                               letGoOfStick();
                               note("let go of the stick on the wall");
                               since = levelTime();
                               return true;
                           }});
        actions.push_back(
            {0, [this] {
                 const Vector3 up = sceneObject().transform().up();
                 // Ground contact alone could also be reported while he stands on the wall's face,
                 // so his height and the tilt of his up are tested as well.
                 if (motor() && motor()->isPlayerOnGround() && at().y < 0.5f &&
                     Vector3::angle(up, Vector3::up()) < 5) {
                     note(format("upright on the ground again at z %.1f", at().z));
                     return true;
                 }
                 if (levelTime() > since + 6) {
                     note(format("not back on the ground: up %.0f degrees from upright",
                                 Vector3::angle(up, Vector3::up())) +
                          format(", at %.1f m", at().y));
                     return true;
                 }
                 return false;
             }});
        walk(Vector3(16, 0, 66), "walk east out of the tall wall's zone");
        // Read at x 16, beyond the zone's east side at x 13.5, to show what leaving the zone did.
        // A missing component is noted as off too.
        actions.push_back({0, [this] {
                               const gravityWallRunSystem* run = wallRunParts().gravityRun.get();
                               note(std::string("out of the tall wall's zone: the gravity wall "
                                                "run is ") +
                                    (run && run->wallWalkEnabled ? "on" : "off"));
                               return true;
                           }});
        walk(Vector3(16, 0, NorthWay::northEast.z), "walk south to the north ground's edge");
        walk(NorthWay::northEast, "walk east along the north ground");
        walkBackToStrip(NorthWay::home());
    }
};

}  // namespace

void buildWallRunsStation(std::vector<std::string>& journal) {
    // Drops the references of an earlier build, so the station cannot read a previous player's
    // components.
    wallRunParts() = {};
    provingNorthGround();
    // The wall is 14 m long with its middle at z 59. The zone below is 4 m longer, from z 50 to
    // 68, so it covers the jump before the south end and the landing past the north end.
    const float length = kRunWallNorthZ - kRunWallSouthZ;
    const float middle = (kRunWallNorthZ + kRunWallSouthZ) / 2;
    provingBlock("Long Wall", Vector3(kRunWallFaceX - 0.2f, 1.75f, middle),
                 Vector3(0.4f, 3.5f, length), Color(0.55f, 0.5f, 0.45f, 1));
    // Tall enough that a jump inside it stays inside it.
    auto& runZone = provingZone("Wall Running Zone", Vector3(kRunWallFaceX + 1.5f, 2.5f, middle),
                                Vector3(3, 5, length + 4))
                        .addComponent<wallRunningZoneSystem>();
    runZone.tagToCheck = "Player";
    runZone.wallRunningEnabled = true;

    // The centre lies half the depth, 2 m, behind the face, which puts the south side exactly at z
    // 74. Changing the depth means changing this offset.
    provingBlock("Tall Wall", Vector3(11, 3, kTallWallFaceZ + 2), Vector3(6, 6, 4),
                 Color(0.45f, 0.5f, 0.6f, 1));
    // Reaches from z 68 to the face at z 74, so he has 6 m of running inside the zone before he
    // meets the wall.
    auto& gravityZone = provingZone("Gravity Wall Run Zone", Vector3(11, 1.5f, kTallWallFaceZ - 3),
                                    Vector3(5, 3, 6))
                            .addComponent<gravityWallRunTriggerSystem>();
    gravityZone.tagToCheck = "Player";
    gravityZone.activateRunAction = true;
    gravityZone.stopWallRunningOnExit = true;
    journal.push_back("proving: the long wall and the tall wall stand on the north ground");
}

// Without a motor or a registry nothing is added, neither the components nor the station, so the
// rest of the level plays on without this part.
void playWallRunsStation(LevelPlayer& player) {
    SceneObject& object = player.object;
    auto* motor = object.getComponent<playerController>();
    auto* registry = object.getComponent<playerComponentsManager>();
    if (!motor || !registry) return;
    // The motor's own layers serve both wall checks, so what counts as ground for him counts as
    // wall for them.
    const int mask = motor->layer;
    // The motor hands an airborne player to the wall run; the run itself is off outside the
    // zones that switch it on.
    motor->wallRunningEnabled = true;
    auto& runner = object.addComponent<wallRunningSystem>();
    runner.wallRunningEnabled = false;
    runner.mainPlayerController = motor;
    runner.mainPlayerCamera = motor->playerCameraManager;
    runner.playerCameraTransform = motor->mainCameraTransform;
    runner.raycastLayermask = mask;
    runner.raycastDistance = 0.9f;
    runner.wallRunningSpeed = 6;
    runner.wallRunningStopMovemmentImpulse = Vector3(1, 0, 2);
    runner.wallRunningEndOfSurfaceImpulse = Vector3(1, 2, 3);
    runner.wallRunningImpulseOnJump = Vector3(3, 5, 3);
    runner.useCharacterCOMOffset = false;
    // The motor and the registry are both pointed at the same runner; a replacement has to be set
    // in both places.
    motor->wallRunningExternalControllerBehavior = &runner;
    registry->wallRunningExternalControllerBehavior = &runner;

    auto& gravityRun = object.addComponent<gravityWallRunSystem>();
    gravityRun.mainPlayerController = motor;
    gravityRun.mainGravitySystem = object.getComponent<gravitySystem>();
    gravityRun.playerTransform = &object.transform();
    gravityRun.layer.value = mask;
    registry->mainGravityWallRunSystem = &gravityRun;
    // Filled before the station is added, as its watch and steps find the components through this
    // record.
    wallRunParts() = {&runner, &gravityRun};
    object.addComponent<WallRunsStation>().journal = &player.journal;
}

}  // namespace content
