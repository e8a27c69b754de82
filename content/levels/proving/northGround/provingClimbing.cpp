/*
 * Builds a wall with a grab point and a block with a climb zone, gives the player the climbing
 * components, and plays a script that hangs, drops, climbs and jumps off, noting what happened.
 * Building comes first, since it clears the shared component references that playing then fills
 * and the script reads. The script is a queue of steps: one that returns false is tried again, and
 * those that wait for the player to take hold or land have a time limit, so a failed grab is noted
 * and the walk goes on. Two flags, one for the wall and one for the block, tell later steps
 * whether there is a hold to let go of.
 */
#include "content/levels/proving/northGround/provingClimbing.h"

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
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "src/locomotion/freeClimb/freeClimbZoneSystem.h"
#include "src/locomotion/ledges/autoGrabLedgeTriggerSystem.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The grab wall, its face to the south at z 61.5, and its grab point 2.6 m up on that face.
constexpr float kGrabWallFaceZ = 61.5f;
// This point is the origin for the hold that is seen and for the reach trigger, so moving it moves
// both along with it.
const Vector3 kGrabPoint(34, 2.6f, kGrabWallFaceZ);
// Standing 0.6 m south of the face puts the player at z 60.9, under the reach trigger's z
// 60.5..61.5, so a jump straight up enters it.
const Vector3 kUnderPoint(34, 0, kGrabWallFaceZ - 0.6f);
// The climbing block, its face to the south at z 75.
constexpr float kClimbFaceZ = 75;
const Vector3 kBeforeBlock(34, 0, 70);
const Vector3 kEast(37, 0, 47);

// The two climbing components of the player, handed from playClimbingStation() to the script's
// steps. Either may be empty, so each step tests them before use.
struct ClimbingParts {
    engine::Ref<climbLedgeSystem> ledges;
    engine::Ref<freeClimbSystem> climb;
};
ClimbingParts& climbingParts() {
    static ClimbingParts parts;
    return parts;
}

class ClimbingStation : public ProvingStation {
  public:
    ClimbingStation() : ProvingStation("climbing", kClimbingStart, kClimbingEnd) {}

  private:
    // The level time from which the current wait is counted; a step that begins a wait sets it.
    // The flags below stay false if a hold fails, and the steps that depend on them then pass at
    // once.
    float since = 0;
    bool hung = false;
    bool climbing = false;

    playerController* motor() const { return sceneObject().getComponent<playerController>(); }
    Vector3 at() const { return sceneObject().transform().position(); }
    // Turns the look to a point relative to where the player is now, 1.5 m above his position, and
    // holds the stick. An offset of (0, 0, 20) therefore faces north, towards both walls, wherever
    // he stands; a forward of -1 pulls back.
    void lookAndPush(Vector3 ahead, float forward) {
        ProvingStation::lookAndPush(at() + ahead + Vector3(0, 1.5f, 0), forward);
    }
    void jump(const char* what) {
        if (DemoPilot* pilot = sceneObject().getComponent<DemoPilot>()) pilot->jump();
        note(what);
    }

    void begin() override {
        walkWay(NorthWay::there());
        walk(kEast, "walk east along the north ground");
        walk(kUnderPoint, "walk under the grab point");
        // The look is set north with the stick at rest, so that the jump goes straight up into the
        // reach and not into the wall.
        actions.push_back({0.4f, [this] {
                               lookAndPush(Vector3(0, 0, 20), 0);
                               jump("press Space under the grab point");
                               since = levelTime();
                               return true;
                           }});
        // Polls for the hold for up to 2 s after the jump. On success the wait's start is set
        // anew; on failure hung stays false.
        actions.push_back({0, [this] {
                               const climbLedgeSystem* ledges = climbingParts().ledges.get();
                               if (ledges && ledges->grabbingSurface) {
                                   hung = true;
                                   note(format("hangs from the grab point, %.1f m up", at().y));
                                   since = levelTime();
                                   return true;
                               }
                               if (levelTime() > since + 2) {
                                   note("the jump took no hold");
                                   return true;
                               }
                               return false;
                           }});
        // The stick held away from the wall, the jump carries him off backward, out of the
        // point's reach.
        actions.push_back({1, [this] {
                               if (!hung) return true;
                               lookAndPush(Vector3(0, 0, 20), -1);
                               return true;
                           }});
        // Jumps 0.2 s after the stick was pulled back, since the stick has to be held already when
        // the jump is read.
        actions.push_back({0.2f, [this] {
                               if (!hung) return true;
                               jump("press Space on the grab point, the stick held back");
                               since = levelTime();
                               return true;
                           }});
        // Done when the hold is gone and the player stands on the ground, or 3 s after the last
        // jump. Testing the ground alone is not enough to tell that the hold has ended.
        actions.push_back(
            {0, [this] {
                 const climbLedgeSystem* ledges = climbingParts().ledges.get();
                 playerController* m = motor();
                 if ((!ledges || !ledges->grabbingSurface) && m && m->isPlayerOnGround()) {
                     note(hung ? "let go of the grab point, back on the ground" : "on the ground");
                     letGoOfStick();
                     return true;
                 }
                 return levelTime() > since + 3;
             }});
        // The grab wall covers x 32..36, so x 37 passes it with 1 m to spare. The way then turns
        // back to x 34 at z 67, beyond the wall and still 8 m short of the block.
        walk(Vector3(37, 0, 60), "walk east of the grab wall");
        walk(Vector3(37, 0, kBeforeBlock.z - 3), "walk north past it");
        walk(Vector3(kBeforeBlock.x, 0, kBeforeBlock.z - 3), "walk west");
        walk(kBeforeBlock, "walk north to the climbing block");
        actions.push_back({0.4f, [this] {
                               since = levelTime();
                               return true;
                           }});
        // Pushes north on every try, so the player keeps walking from z 70 into the zone before
        // the face at z 75. If no climb starts within 5 s, climbing stays false.
        actions.push_back(
            {0, [this] {
                 lookAndPush(Vector3(0, 0, 20), 1);
                 freeClimbSystem* climb = climbingParts().climb.get();
                 if (climb && climb->climbActive) {
                     climbing = true;
                     note(format("the zone takes hold of the block's face at z %.1f", at().z));
                     since = levelTime();
                     return true;
                 }
                 if (levelTime() > since + 5) {
                     note("the zone took no hold");
                     return true;
                 }
                 return false;
             }});
        // The stick stays forward while he climbs, until he is more than 2 m up or 6 s have gone
        // by; both ends are noted, with the height reached.
        actions.push_back({0, [this] {
                               if (!climbing) return true;
                               lookAndPush(Vector3(0, 0, 20), 1);
                               if (at().y > 2) {
                                   note(format("climbed the block's face to %.1f m", at().y));
                                   return true;
                               }
                               if (levelTime() > since + 6) {
                                   note(format("stuck on the block's face at %.1f m", at().y));
                                   return true;
                               }
                               return false;
                           }});
        // The stick is let go before the test of climbing, because the approach left it pushed
        // forward even when the zone took no hold.
        actions.push_back({0.2f, [this] {
                               letGoOfStick();
                               if (!climbing) return true;
                               jump("press Space on the block's face");
                               since = levelTime();
                               return true;
                           }});
        // Waits for both the end of the climb and the ground, at most 4 s; the landing is noted
        // only if there was a climb.
        actions.push_back(
            {0, [this] {
                 const freeClimbSystem* climb = climbingParts().climb.get();
                 playerController* m = motor();
                 if (climb && !climb->climbActive && m && m->isPlayerOnGround()) {
                     if (climbing)
                         note(format("off the block's face, on the ground at z %.1f", at().z));
                     return true;
                 }
                 return levelTime() > since + 4;
             }});
        // The zone's east edge is at x 35.5, so x 37 is outside it; the next step can then note
        // whether leaving ended the climb check.
        walk(Vector3(37, 0, kBeforeBlock.z - 3), "walk east");
        actions.push_back({0, [this] {
                               const freeClimbSystem* climb = climbingParts().climb.get();
                               note(std::string("out of the climb zone: the climb check is ") +
                                    (climb && climb->checkIfDetectClimbActive ? "on" : "off"));
                               return true;
                           }});
        walk(kEast, "walk south to the north ground's edge");
        walk(NorthWay::northEast, "walk west along the north ground");
        walkBackToStrip(NorthWay::home());
    }
};

}  // namespace

// Clearing the references first keeps the script from reading components of a level built earlier,
// as the static outlives a level.
void buildClimbingStation(std::vector<std::string>& journal) {
    climbingParts() = {};
    provingNorthGround();
    // The wall's centre lies half its 1 m depth behind the face, which puts the face at z 61.5; it
    // is 4 m tall, so the point at 2.6 m is well below its top.
    provingBlock("Grab Wall", Vector3(kGrabPoint.x, 2, kGrabWallFaceZ + 0.5f), Vector3(4, 4, 1),
                 Color(0.5f, 0.46f, 0.4f, 1));
    // The grab point: its forward points into the wall. Its reach lies above a standing
    // player's head, where a jump carries him.
    SceneObject& point = SceneObject::create("Grab Point");
    point.transform().setPosition(kGrabPoint);
    provingBlock("Grab Point Hold", kGrabPoint + Vector3(0, 0, -0.1f), Vector3(0.6f, 0.1f, 0.2f),
                 Color(0.8f, 0.7f, 0.2f, 1));
    // The reach covers y 2.4..3.2 and x 33.2..34.8, and ends exactly at the wall's face.
    auto& grab = provingZone("Grab Point Reach", kGrabPoint + Vector3(0, 0.2f, -0.5f),
                             Vector3(1.6f, 0.8f, 1))
                     .addComponent<autoGrabLedgeTriggerSystem>();
    grab.tagToCheck = "Player";
    // The trigger refers to the point's transform, so the point has to exist as long as the
    // trigger does.
    grab.ledgeTransform = &point.transform();

    provingBlock("Climbing Block", Vector3(kBeforeBlock.x, 2.5f, kClimbFaceZ + 1), Vector3(4, 5, 2),
                 Color(0.45f, 0.42f, 0.5f, 1));
    // A layer 0.5 m deep before the face, z 74.5..75, and 3 m wide, narrower than the block's 4 m.
    // It is 6 m tall, 1 m more than the block, so climbing the face does not carry the player out
    // of its top.
    auto& climbZone = provingZone("Climb Zone", Vector3(kBeforeBlock.x, 3, kClimbFaceZ - 0.25f),
                                  Vector3(3, 6, 0.5f))
                          .addComponent<freeClimbZoneSystem>();
    climbZone.tagToCheck = "Player";
    climbZone.activateClimbStateAutomaticallyOnEnter = true;
    climbZone.stopClimbOnTriggerExit = true;
    journal.push_back("proving: the grab wall stands on the north ground at x 34");
}

// Without a controller or a component registry nothing is added, and the script does not run.
void playClimbingStation(LevelPlayer& player) {
    SceneObject& object = player.object;
    auto* motor = object.getComponent<playerController>();
    auto* registry = object.getComponent<playerComponentsManager>();
    if (!motor || !registry) return;
    auto& climb = object.addComponent<freeClimbSystem>();
    climb.mainPlayerController = motor;
    climb.raycastLayermask.value = motor->layer;
    climb.externalControllerJumpEnabled = true;
    // The impulse is 4 up and 3 towards negative z, away from a face that looks south.
    climb.impulseOnJump = Vector3(0, 4, -3);
    climb.climbVelocityThirdPerson = 2;
    climb.rotateCameraToPlayerRotationOnClimbActiveEnabled = false;
    // Both distances are longer than the zone's 0.5 m depth, so a player standing in the zone is
    // near enough to the face to take hold.
    climb.raycastDistanceToCheckToActivateClimbOnGround = 1.3f;
    climb.minDistanceToSurfaceToGrabSurfaceOnGround = 1.2f;
    registry->freeClimbSystemBehavior = &climb;
    // The registry's component comes first and the object's own is the fallback. If neither
    // exists, the script sees no grab and goes on after its 2 s limit.
    climbLedgeSystem* ledges = registry->getClimbLedgeSystem();
    if (!ledges) ledges = object.getComponent<climbLedgeSystem>();
    // The grab wall's point grabs him in the air; no key grabs a wall.
    if (ledges) ledges->canGrabAnySurfaceOnAir = true;
    // Filled before the station is added, because its steps find the components here.
    climbingParts() = {ledges, &climb};
    object.addComponent<ClimbingStation>().journal = &player.journal;
}

}  // namespace content
