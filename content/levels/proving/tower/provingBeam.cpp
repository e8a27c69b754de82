/*
 * Sets a portable balance beam between two posts and walks the pilot over it from north to south.
 * The build step makes the posts and the beam with its model, path and trigger volume; the play
 * step gives the player the balance mode that the volume starts, then adds the station. Both leave
 * references in a shared BeamParts, and because the build step clears it, playing must come
 * second. The station steers by view and stick while the mode is active, and reads the mode's
 * active flag to learn when the player got on and off.
 */
#include "content/levels/proving/tower/provingBeam.h"

#include <algorithm>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/groundModes/simpleWaypointSystem.h"
#include "src/locomotion/railsAndBeams/portableWalkOnBalanceTriggerSystem.h"
#include "src/locomotion/railsAndBeams/walkOnBalanceSystem.h"
#include "src/locomotion/railsAndBeams/walkOnBalanceTriggerSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The posts are 0.6 m high, so a beam set down at 0.4 m faces their sides and does not pass over
// them.
constexpr float kBeamX = 15, kBeamHeight = 0.4f;
constexpr float kNorthPostZ = -26, kSouthPostZ = -33;
const Vector3 kBeamSetDown(kBeamX, kBeamHeight, -29.5f);
// The beam's volume is 1.4 m wide and reaches west to x 14.3. Both points beside it, at x 13.4 and
// 13.2, lie outside, so the player is not caught before he steers in or again after he steps off.
const Vector3 kBesideBeam(13.4f, 0, -26.9f);
const Vector3 kBackBeside(13.2f, 0, -31.5f);
constexpr float kEastRoute = 9.8f;

// The beam comes from the build step and the mode from the play step; either may be empty, and the
// station checks for that.
struct BeamParts {
    engine::Ref<portableWalkOnBalanceTriggerSystem> portable;
    engine::Ref<walkOnBalanceSystem> mode;
};
BeamParts& beamParts() {
    static BeamParts parts;
    return parts;
}

// Steps that return false are tried again, which is how the mounting and the crossing steer
// continuously until the balance mode changes state.
class BalanceBeamStation : public ProvingStation {
  public:
    BalanceBeamStation() : ProvingStation("balance beam", kBalanceBeamStart, kBalanceBeamEnd) {}

  private:
    float since = 0;
    // Starts above any height the beam can have, so the first sample taken on it replaces the
    // value.
    float lowest = 100;

    bool onBeam() const {
        walkOnBalanceSystem* mode = beamParts().mode.get();
        return mode && mode->movementSystemActive;
    }
    // The view turned toward `point` and the stick held forward (toward the view) or let go.
    void lookAndPush(Vector3 point, float forward) {
        ProvingStation::lookAndPush(point + Vector3(0, 1.5f, 0), forward);
    }
    void begin() override {
        // The ends are read from a queued action because the beam fits itself only at its first
        // frame. A missing beam is noted and the run goes on.
        actions.push_back(
            {0, [this] {
                 portableWalkOnBalanceTriggerSystem* beam = beamParts().portable.get();
                 if (!beam || !beam->startTransform || !beam->endTransform) {
                     note("the beam is missing");
                     return true;
                 }
                 const Vector3 a = beam->startTransform->position();
                 const Vector3 b = beam->endTransform->position();
                 note(format("the beam has fitted itself between the posts: from z "
                             "%.1f",
                             a.z) +
                      format(" to z %.1f", b.z) + format(", %.1f m long", Vector3::distance(a, b)));
                 return true;
             }});
        walk(Vector3(kEastRoute, 0, -4.5f), "walk east along the strip");
        walk(Vector3(kEastRoute, 0, -24), "walk south to the balance beam");
        walk(kBesideBeam, "walk up beside the beam's north end");
        // Onto the beam: the view along it, the stick forward into its volume.
        actions.push_back({0.3f, [this] {
                               since = levelTime();
                               return true;
                           }});
        // Pushes south-east into the volume and gives up after 5 s: with a start at 20, the
        // attempt ends once the time passes 25. The stick is let go first, or the player would
        // keep walking with no action left to stop him.
        actions.push_back({0, [this] {
                               lookAndPush(Vector3(kBeamX, 0, -29), 1);
                               if (onBeam()) {
                                   note("on the balance beam");
                                   return true;
                               }
                               if (levelTime() > since + 5) {
                                   letGoOfStick();
                                   note("the beam did not take the player");
                                   dropActions();
                               }
                               return false;
                           }});
        // Along it to its south end, where it lets him off.
        actions.push_back({0, [this] {
                               // The aim is 5 m beyond the south post, so the view stays along the
                               // beam to its very end and does not swing round as he reaches the
                               // target point.
                               lookAndPush(Vector3(kBeamX, 0, kSouthPostZ - 5), 1);
                               if (onBeam()) {
                                   lowest =
                                       std::min(lowest, sceneObject().transform().position().y);
                                   return false;
                               }
                               // Reached once the mode has ended by itself or by watch(). The
                               // stick is released before the player is sent back beside the beam.
                               letGoOfStick();
                               note(format("off the beam's south end at z %.1f",
                                           sceneObject().transform().position().z) +
                                    format(", having walked it no lower than %.2f m", lowest));
                               return true;
                           }});
        walk(kBackBeside, "step back beside the beam");
        walk(Vector3(12.5f, 0, -25), "walk north along the beam");
        walk(Vector3(kEastRoute, 0, -24), "walk north-west");
        walk(Vector3(kEastRoute, 0, -4.5f), "walk north to the strip");
        walkBackToStrip(Vector3(8, 0, -2.5f));
    }
    // Ends the mode in the last second of the station's window, so the player is not left in it
    // afterwards. onBeam() has already shown that the mode exists.
    void watch() override {
        // A beam that never lets him go is ended by the window.
        if (onBeam() && levelTime() > end_ - 1)
            beamParts().mode->setMovementSystemActivestate(false);
    }
};

}  // namespace

void buildBalanceBeamStation(std::vector<std::string>& journal) {
    beamParts() = {};
    const Color wood(0.6f, 0.45f, 0.25f, 1);
    // The posts are 0.3 m deep, so their facing sides lie at z -26.15 and -32.85, which leaves 6.7
    // m for the beam to span.
    provingBlock("Beam Post North", Vector3(kBeamX, 0.3f, kNorthPostZ), Vector3(0.6f, 0.6f, 0.3f),
                 wood);
    provingBlock("Beam Post South", Vector3(kBeamX, 0.3f, kSouthPostZ), Vector3(0.6f, 0.6f, 0.3f),
                 wood);

    // The beam as it is set down: somewhere between the posts, facing the north one. At its
    // first frame it anchors on that post and stretches back to the other; its model, its
    // volume and its path's ends follow.
    SceneObject& beam = SceneObject::create("Portable Balance Beam");
    beam.transform().setPosition(kBeamSetDown);
    SceneObject& pivot = SceneObject::create("Portable Balance Beam Pivot", &beam.transform());
    SceneObject& plank = SceneObject::create("Portable Balance Beam Plank", &pivot.transform());
    // The plank is one unit long and runs from 0 to 1 ahead of the pivot, so scaling the pivot's
    // length by 6.7 makes it 6.7 m long. Lowering it by half its 0.1 thickness puts its top level
    // with the pivot.
    plank.transform().setLocalPosition(Vector3(0, -0.05f, 0.5f));
    giveBoxLook(plank, Vector3(0.2f, 0.1f, 1));
    giveColourLook(plank, Color(0.75f, 0.6f, 0.35f, 1), "Portable Balance Beam Plank");
    SceneObject& start = SceneObject::create("Portable Balance Beam Start", &beam.transform());
    SceneObject& end = SceneObject::create("Portable Balance Beam End", &beam.transform());

    SceneObject& path = SceneObject::create("Portable Balance Beam Path", &beam.transform());
    auto& waypoints = path.addComponent<simpleWaypointSystem>();
    // The path uses the beam's own end transforms, so it follows them when the beam fits itself to
    // the posts.
    waypoints.wayPoints = {&start.transform(), &end.transform()};

    // The volume along the beam, scaled with its model: who walks into it walks the path.
    SceneObject& volume = SceneObject::create("Portable Balance Beam Volume", &pivot.transform());
    volume.setLayer(kTriggerVolumeLayer);
    // Placed and sized like the plank along its length, from 0 to 1, so the pivot's scale
    // stretches both alike.
    volume.transform().setLocalPosition(Vector3(0, 0.6f, 0.5f));
    volume.addComponent<engine::BoxCollider>(Vector3(1.4f, 1.6f, 1)).setIsTrigger(true);
    auto& trigger = volume.addComponent<walkOnBalanceTriggerSystem>();
    trigger.tagToCheck = "Player";
    trigger.mainSimpleWaypointSystem = &waypoints;
    trigger.setPlayerAsChild = false;
    // Together these two settings make the player leave the beam's end without a jump.
    trigger.setJumpOnEndState = true;
    trigger.jumpOnEndState = false;

    auto& portable = beam.addComponent<portableWalkOnBalanceTriggerSystem>();
    portable.raycastLayermask = engine::LayerMask(1);
    // The reach must cover the gap between the posts: 3.35 m from the set-down point to the north
    // post's face, then 6.7 m back to the south one, both under 10.
    portable.maxRaycastDistance = 10;
    portable.activateOnStart = true;
    portable.pivotTransform = &pivot.transform();
    portable.startTransform = &start.transform();
    portable.endTransform = &end.transform();
    beamParts().portable = &portable;
    journal.push_back("proving: a balance beam is set down between two posts at x 15");
}

void playBalanceBeamStation(LevelPlayer& player) {
    SceneObject& object = player.object;
    auto* motor = object.getComponent<playerController>();
    auto* registry = object.getComponent<playerComponentsManager>();
    // Without a controller and a registry no mode is made, but the station is still added;
    // onBeam() then stays false and the run ends with the note that the beam did not take the
    // player.
    if (motor && registry) {
        // The player's balance mode, which a beam's volume starts.
        auto& mode = object.addComponent<walkOnBalanceSystem>();
        mode.mainPlayerController = motor;
        mode.mainPlayerCamera = motor->playerCameraManager;
        mode.lookDirectionSpeed = 8;
        mode.movementSpeed = 4;
        mode.speedOnAimMultiplier = 1;
        // The registry has to know the mode as well as the station does, since the beam's side
        // reaches it through the player's components.
        registry->walkOnBalanceExternaControllerBehavior = &mode;
        beamParts().mode = &mode;
    }
    object.addComponent<BalanceBeamStation>().journal = &player.journal;
}

}  // namespace content
