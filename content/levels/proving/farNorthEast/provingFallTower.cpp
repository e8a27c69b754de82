/*
 * Builds a 20 m tower with a ramp, a zone of air round it and a climbing wall, fits the player's
 * motor, free fall, roll and climb to them, and queues a pilot's run that tries each one.
 * buildFallTowerStation makes the scene and must come first, since playFallTowerStation finds the
 * air zone by its name and adds the player's listeners to events made there. Both share towerParts
 * with the station, which reads the player's components through it. The run is a list of actions
 * that return false while they wait, most waits having a time limit, so a fall or climb that fails
 * is noted and the walk goes on. While a fall is on, watch gathers what the note at its end
 * reports.
 */
#include "content/levels/proving/farNorthEast/provingFallTower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/levels/proving/farNorthEast/provingFarNorthEast.h"
#include "content/levels/proving/farNorthEast/provingZeroGravity.h"
#include "content/player/playerTraversalAir.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/core/events/changePlayerStateOnTriggerSystem.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/flight/freeFallCharacterActivator.h"
#include "src/locomotion/flight/rollOnLandingSystem.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "src/locomotion/freeClimb/freeClimbZoneSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kGroup = "Climb And Fall";
constexpr engine::KeyCode kDiveKey = engine::KeyCode::C;
// The tower: x 56..60, z 164..168, its top 16 m up; the ramp meets its east side.
const Vector3 kTower(58, 0, 166);
// The half width puts the tower's faces 2 m from its centre: east at x 60, west at x 56, south at
// z 164. The ramp, the climb zone and its wall are placed from these values, but the pilot's
// points below are partly plain numbers and have to be moved by hand with them.
constexpr float kTowerHalf = 2, kTowerHeight = 20, kRampFootX = 96;
// Where the pilot goes: the ramp's foot, the top's south edge, the landing ground south of
// the tower, and the foot of the climbing wall (the west face) and the wall itself.
const Vector3 kRampFoot(98, 0, 166), kRampTop(61, kTowerHeight, 166),
    kTopSouthEdge(58, kTowerHeight, 164.7f), kOffTheTop(58, 0, 158), kLanding(58, 0, 161);
// kEastOfLanding shares the landing's z of 161, so the way back to the ramp's foot stays clear of
// the ramp's side at z 164.75. kBeforeWall is 4 m west of the face, and kAtWall 0.6 m from it,
// just outside the climb zone's edge at x 55.5.
const Vector3 kEastOfLanding(98, 0, 161), kBeforeWall(52, 0, 166), kAtWall(55.4f, 0, 166);

// What the build, the player's set-up and the running station share. A ref can be empty when the
// player lacks that component, so the station tests each get() before using it.
struct TowerParts {
    engine::Ref<freeFallCharacterActivator> freeFall;
    engine::Ref<rollOnLandingSystem> roll;
    engine::Ref<LandingRecord> record;
    engine::Ref<freeClimbSystem> climb;
};
// One static instance: the build empties it, playFallTowerStation fills it, and the station's
// actions look it up afresh when they run.
TowerParts& towerParts() {
    static TowerParts parts;
    return parts;
}

// The pilot's run. begin queues the steps, and the fields below carry values from one queued
// action to a later one, so two overlapping falls or climbs would overwrite each other's marks.
class FallTowerStation : public FarNorthEastStation {
  public:
    FallTowerStation() : FarNorthEastStation("fall tower", kFallTowerStart, kFallTowerEnd) {}

  private:
    // The level time at which the current step began. Waits count their limits from it and the
    // climb's speeds are divided by the time since it, so a step that waits or measures has to
    // follow one that stamps it.
    float since = 0;
    float heightMark = 0;
    // Level time of the first moment seen off the ground in this fall; -1 means he has not left it
    // yet.
    float leftGround = -1;
    float fastestFall = 0;
    float healthBefore = 0;
    // The landing record's count goes on from fall to fall, so a roll is found by difference: 1
    // before and 2 after means he rolled this time.
    int rollsBefore = 0;
    bool turboSeen = false;
    // Lets watch record. It is set as a fall starts and cleared on landing, so speeds reached on
    // the ramp or the wall stay out of the figures.
    bool falling = false;

    playerController* motor() const { return sceneObject().getComponent<playerController>(); }
    playerInputManager* router() const { return sceneObject().getComponent<playerInputManager>(); }
    // Gives -1 when there is no registry or no health component, so the note shows a value that
    // can't be mistaken for an empty life bar.
    float life() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        health* h = registry ? registry->getHealth() : nullptr;
        return h ? h->healthAmount : -1;
    }
    float height() const { return transform().position().y; }
    // The sign is turned so that falling is positive: a velocity of -12 on y gives 12, and rising
    // gives a negative number that the maximum in watch passes over.
    float downSpeed() const {
        const auto* body = sceneObject().getComponent<engine::Rigidbody>();
        return body ? -body->velocity().y : 0;
    }
    bool onGround() const {
        const playerController* m = motor();
        return m && m->isPlayerOnGround();
    }
    // Sets the stick toward a point once. No step here clears it until letGoOfStick in waitToLand,
    // which is what carries him over the edge and on through the fall.
    void push(Vector3 toward) {
        playerInputManager* r = router();
        playerController* m = motor();
        if (r && m) stickToward(*r, *m, transform().position(), toward);
    }
    // The stick held forward, the view on the wall.
    void climbUp() {
        playerInputManager* r = router();
        playerController* m = motor();
        if (!r || !m) return;
        // The target moves with him, 20 m east and 1.5 m up, so the view keeps one direction,
        // about 4 degrees above level, however high he climbs. The wall lies east of him.
        if (m->mainCameraTransform)
            steerLookToward(*r, *m->mainCameraTransform,
                            transform().position() + Vector3(20, 1.5f, 0));
        r->manualMovementHorizontalInput = 0;
        r->manualMovementVerticalInput = 1;
    }
    // Clears both the look and the movement axes. They are held values, so without this he would
    // go on walking after a landing or pushing at the wall.
    void letGoOfStick() {
        if (playerInputManager* r = router()) releaseLook(*r);
        if (playerInputManager* r = router()) {
            r->manualMovementHorizontalInput = 0;
            r->manualMovementVerticalInput = 0;
        }
    }

    void watch() override {
        if (!falling) return;
        // Takes the time only once per fall, so a short touch of the edge after he first leaves
        // the ground does not restart the count.
        if (leftGround < 0 && !onGround()) leftGround = levelTime();
        fastestFall = std::max(fastestFall, downSpeed());
        const freeFallCharacterActivator* f = towerParts().freeFall.get();
        // The turbo may be off again by the time he is down, so having seen it once is kept for
        // the note.
        turboSeen = turboSeen || (f && f->fallTurboActive);
    }

    // kRampFoot is 2 m beyond the ramp's low end, so he lines up with its 2.5 m width before going
    // up. The last point is 0.7 m inside the south edge, which leaves the step off to fallFrom.
    void climbToTheTop(const char* what) {
        walk(kRampFoot, "walk to the ramp's foot");
        walk(kRampTop, what);
        walk(kTopSouthEdge, "walk to the top's south edge");
        actions.push_back({0.5f, [this] {
                               note(format("on the top, %.1f m up", height()));
                               return true;
                           }});
    }
    // Starts a fall's record; `off` goes over the edge.
    void fallFrom(std::function<bool()> off) {
        // The record is reset here, as the action runs, not while begin queues it; otherwise the
        // three falls would share one reset. A false from off would have the whole action, reset
        // included, run again, so off should do its work at once and return true.
        actions.push_back({0, [this, off] {
                               leftGround = -1;
                               fastestFall = 0;
                               turboSeen = false;
                               falling = true;
                               healthBefore = life();
                               since = levelTime();
                               const LandingRecord* r = towerParts().record.get();
                               rollsBefore = r ? r->rolls : 0;
                               push(kOffTheTop);
                               return off();
                           }});
    }
    void waitToLand(const char* what) {
        actions.push_back(
            {0.3f, [this, what] {
                 // Waits for the ground, but at most 10 s from the start of the fall; past that it
                 // reports anyway, so a pilot who never lands can't hold up the run. The action's
                 // 0.3 s delay gives him time to be clear of the edge before the first test.
                 if (!onGround() && levelTime() < since + 10) return false;
                 falling = false;
                 letGoOfStick();
                 const LandingRecord* r = towerParts().record.get();
                 const int rolls = (r ? r->rolls : 0) - rollsBefore;
                 note(std::string(what) + format(": %.1f s in the air", levelTime() - leftGround) +
                      format(", falling at most %.1f m/s", fastestFall) +
                      (turboSeen ? ", sped up" : ", not sped up") +
                      (rolls > 0 ? ", rolled" : ", no roll") + format(", his health %.0f", life()) +
                      format(" (%.0f before)", healthBefore));
                 // A roll is the moment worth a picture, so the view is framed only for a fall
                 // that ended in one.
                 if (rolls > 0)
                     frameKeyMoment(transform().position() + Vector3(5, 3, -6),
                                    transform().position());
                 return true;
             }});
    }
    void walkRound() {
        walk(kLanding, "walk to the landing ground");
        walk(kEastOfLanding, "walk east along the tower's south side");
    }
    // Once free fall has begun: the dive key readies the roll and Help held speeds the fall up;
    // with `callOff` the call-off key then calls the roll off again.
    void readyRollAndSpeedUp(bool callOff) {
        actions.push_back({0, [this] {
                               const freeFallCharacterActivator* f = towerParts().freeFall.get();
                               // The keys wait for free fall to begin, for up to 4 s from the
                               // edge. After that they are pressed regardless, and the note says
                               // there was no free fall.
                               if (!(f && f->freeFallActive) && levelTime() < since + 4)
                                   return false;
                               note(f && f->freeFallActive ? "falling freely" : "no free fall");
                               // The hold is reached only when the tap returns true.
                               return tap(kDiveKey, "press C: ready the roll") &&
                                      hold(kFloatFasterKey, "hold Help: faster");
                           }});
        if (callOff)
            actions.push_back({0, [this] {
                                   // Notes the readied state before the key is tapped, so the
                                   // journal shows that there was a roll to call off.
                                   const rollOnLandingSystem* r = towerParts().roll.get();
                                   note(r && r->rollOnLandingCheckActive ? "the roll readied"
                                                                         : "no roll readied");
                                   return tap(kCallOffRollKey, "press Right Bracket: call it off");
                               }});
    }

    // Queues the whole run in order: a fall with the jump held, one sped up with the roll readied,
    // one with the roll called off, then the wall. Every key held here has a later step that lets
    // it go, and a step put between the two would run with the key still down.
    void begin() override {
        walkOutFarther();
        walk(Vector3(kEastOfLanding.x, 0, kFarNorthEastCorner.z), "walk east along the ground");
        climbToTheTop("walk up the ramp");
        fallFrom([this] {
            note("walk off the edge");
            return true;
        });
        actions.push_back({0, [this] {
                               // Space goes down only once he is off the ground, or after 3 s,
                               // because on the ground the same key is his jump.
                               if (onGround() && levelTime() < since + 3) return false;
                               return hold(kJumpKey, "hold Space in the fall");
                           }});
        waitToLand("down, the jump held");
        actions.push_back({0, [this] { return letGo(kJumpKey, "let go of Space"); }});
        walkRound();

        climbToTheTop("walk up the ramp again");
        fallFrom([this] {
            note("walk off the edge");
            return true;
        });
        readyRollAndSpeedUp(false);
        waitToLand("down, sped up, the roll readied");
        // Help is held across the landing and let go here, before the walk back; the released
        // entry is what switches the turbo off again.
        actions.push_back({0, [this] { return letGo(kFloatFasterKey, "let go of Help"); }});
        walkRound();

        climbToTheTop("walk up the ramp once more");
        fallFrom([this] {
            note("walk off the edge");
            return true;
        });
        readyRollAndSpeedUp(true);
        waitToLand("down, sped up, the roll called off");
        actions.push_back({0, [this] { return letGo(kFloatFasterKey, "let go of Help"); }});

        // Goes round the tower's south-west corner in two legs, west along z 161 and then north
        // along x 52, as a straight line from the landing to the wall would cut through the tower.
        walk(Vector3(kBeforeWall.x, 0, kLanding.z), "walk west past the tower");
        walk(kBeforeWall, "walk north to the climbing wall");
        walk(kAtWall, "walk up to the climbing wall");
        actions.push_back({0, [this] {
                               // A fresh mark for the two climbing waits below, which share it: 4
                               // s to get a hold on the wall and 8 s to reach 5 m, both counted
                               // from this moment.
                               since = levelTime();
                               return true;
                           }});
        actions.push_back({0, [this] {
                               // The stick is set on each pass, as he has to keep pressing at the
                               // face until the climb takes hold.
                               climbUp();
                               const freeClimbSystem* c = towerParts().climb.get();
                               if (!(c && c->climbActive) && levelTime() < since + 4) return false;
                               note(c && c->climbActive ? "climbing the wall" : "no hold on it");
                               return true;
                           }});
        actions.push_back({0, [this] {
                               climbUp();
                               const freeClimbSystem* c = towerParts().climb.get();
                               // Stops at 5 m, well under the climb zone's top at 8 m, since
                               // leaving the zone ends the climb. Losing hold or passing the 8 s
                               // limit also moves the run on.
                               if (c && c->climbActive && height() < 5 && levelTime() < since + 8)
                                   return false;
                               note(format("climbed to %.1f m", height()));
                               if (playerInputManager* r = router())
                                   r->manualMovementVerticalInput = -1;
                               note("pull the stick back: climb down");
                               // Time and height are marked together for the next step's speed:
                               // from 5 m down to 3 m in 1 s reads as 2 m/s, downward being
                               // positive.
                               since = levelTime();
                               heightMark = height();
                               return true;
                           }});
        actions.push_back({1, [this] {
                               note(format("climbing down at %.1f m/s",
                                           (heightMark - height()) / (levelTime() - since)));
                               // Marked again as the slide begins, so the next figure covers the
                               // slide alone and not the slower climb down before it.
                               since = levelTime();
                               heightMark = height();
                               return hold(kSlideDownKey, "hold Tab: slide down");
                           }});
        actions.push_back(
            {0.2f, [this] {
                 // Read only 0.2 s into the slide, while he is still on the wall, and before Tab
                 // is let go, which would end the state being reported.
                 const freeClimbSystem* c = towerParts().climb.get();
                 note(std::string(c && c->slidingDownActive ? "sliding down" : "not sliding") +
                      format(" at %.1f m/s", (heightMark - height()) / (levelTime() - since)) +
                      format(", %.1f m up", height()));
                 letGoOfStick();
                 return letGo(kSlideDownKey, "let go of Tab");
             }});
        // At the wall's foot the jump key takes him off it.
        actions.push_back({0.5f, [this] {
                               since = levelTime();
                               return tap(kJumpKey, "press Space: off the wall");
                           }});
        actions.push_back(
            {0, [this] {
                 const freeClimbSystem* c = towerParts().climb.get();
                 // Needs both: the climb ended and his feet on the ground. After 4 s the run goes
                 // on in any case and the note tells which it was.
                 if (((c && c->climbActive) || !onGround()) && levelTime() < since + 4)
                     return false;
                 note(std::string(c && c->climbActive ? "still on the wall" : "off the wall") +
                      format(", %.1f m up", height()));
                 return true;
             }});
        walk(kBeforeWall, "walk back from the wall");
        walk(Vector3(kBeforeWall.x, 0, kFarNorthEastCorner.z), "walk south along the ground");
        walkBackFarther();
    }
};

// A trigger on the trigger layer seeing the player walk in and out.
eventTriggerSystem& playerSensor(const char* name, Vector3 centre, Vector3 size) {
    SceneObject& zone = SceneObject::create(name);
    zone.setLayer(kTriggerVolumeLayer);
    zone.transform().setPosition(centre);
    zone.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
    auto& sensor = zone.addComponent<eventTriggerSystem>();
    // Both ways, because the air zone has to undo on the way out what it sets on the way in.
    sensor.triggerEventType = eventTriggerSystem::triggerType::both;
    sensor.useTagToTrigger = true;
    sensor.tagNeededToTrigger = "Player";
    // He passes through the zone several times in one run, so the events must fire each time and
    // not just the first.
    sensor.callFunctionEveryTimeTriggered = true;
    sensor.dontUseDelay = true;
    return sensor;
}

// Appends entries on the jump key to the router's movement group: held, the jump slows the
// fall, let go it stops slowing it.
void addSlowFallEntries(playerInputManager& router) {
    // Only the first group with the movement name gets the entries. Without such a group nothing
    // is added, and the two names bound afterwards have no entries from here.
    for (auto& group : router.multiAxesList) {
        if (group.axesName != kMovementGroup) continue;
        for (auto [name, press] :
             {std::pair{"Slow Fall", inputManager::buttonType::getKey},
              std::pair{"Slow Fall Released", inputManager::buttonType::getKeyUp}}) {
            playerInputManager::Axes e;
            e.Name = name;
            e.actionName = name;
            e.axesStringIndex = 0;  // the jump's key
            e.buttonPressType = press;
            group.axes.push_back(e);
        }
        // The count is kept beside the list and must match it: a group of 5 entries becomes 7
        // here, and the count has to say so.
        group.axesCount = static_cast<int>(group.axes.size());
        return;
    }
}

}  // namespace

void buildFallTowerStation(std::vector<std::string>& journal) {
    // Drops what an earlier build left, so the station can't read components of a player from a
    // level built before.
    towerParts() = {};
    provingFarNorthEastGround();
    provingBlock("Fall Tower", kTower + Vector3(0, kTowerHeight / 2, 0),
                 Vector3(2 * kTowerHalf, kTowerHeight, 2 * kTowerHalf),
                 Color(0.5f, 0.45f, 0.42f, 1));
    // The ramp: from the ground at x 90 up to the top's east edge.
    const float run = kRampFootX - (kTower.x + kTowerHalf);
    // The run is 96 - 60 = 36 m and the rise 20 m, so the slab is about 41.2 m long and tilted
    // about 29 degrees. The factor turns radians into degrees for the euler angles.
    const float length = std::sqrt(run * run + kTowerHeight * kTowerHeight);
    const float angle = std::atan2(kTowerHeight, run) * 57.29578f;
    // The centre is lowered by half the slab's thickness so that its upper side, not its middle,
    // meets the tower's top. The angle is negative because the ramp falls toward greater x.
    SceneObject& ramp =
        box("Fall Tower Ramp",
            Vector3(kTower.x + kTowerHalf + run / 2, kTowerHeight / 2 - 0.15f, kTower.z),
            Vector3(length, 0.3f, 2.5f), engine::Quaternion::euler(0, 0, -angle));
    giveColourLook(ramp, Color(0.55f, 0.5f, 0.45f, 1), "Fall Tower Ramp");

    // Round the tower and its landing ground the held jump slows a fall, rather than jumping
    // again in the air.
    eventTriggerSystem& air =
        playerSensor("Fall Tower Air", Vector3(61, 14, 164), Vector3(18, 28, 12));
    // The zone spans x 52..70, y 0..28 and z 158..170. Coming up the ramp he enters it at x 70,
    // about 14 m up, so the change is made well before he reaches the edge; the walk back east
    // along z 161 takes him out again.
    SceneObject& airObject = air.sceneObject();
    // Two components, one for each direction, because each holds the fixed value it sets: off on
    // entering, on again on leaving.
    auto& noAirJump = airObject.addComponent<changePlayerStateOnTriggerSystem>();
    noAirJump.setDoubleJumpState = true;
    noAirJump.doubleJumpState = false;
    auto& airJump = airObject.addComponent<changePlayerStateOnTriggerSystem>();
    airJump.setDoubleJumpState = true;
    airJump.doubleJumpState = true;
    eventTriggerSystem::eventInfo in;
    in.name = "Into The Tower's Air";
    in.useEventFunction = true;
    // Copied before either event has a listener, so each ends up with just its own. Copied later,
    // leaving could also switch the air jump off.
    eventTriggerSystem::eventInfo out = in;
    out.name = "Out Of The Tower's Air";
    in.eventFunction.addPersistentListener(noAirJump,
                                           &changePlayerStateOnTriggerSystem::changePlayerState);
    out.eventFunction.addPersistentListener(airJump,
                                            &changePlayerStateOnTriggerSystem::changePlayerState);
    // The motor is the player's: bound as the player is set up.
    air.enterEventList = {in};
    // Each list holds one event, and the player's set-up adds to entry 0 of both without testing
    // the size, so neither may be left empty.
    air.exitEventList = {out};

    // The west face's climbing zone, which takes hold of the face as he walks up to it.
    SceneObject& zoneObject = SceneObject::create("Fall Tower Climb Zone");
    zoneObject.setLayer(kTriggerVolumeLayer);
    // The box lies against the west face, x 55.5..56, from the ground to 8 m and 3 m wide, so only
    // someone right at the wall is in it.
    zoneObject.transform().setPosition(Vector3(kTower.x - kTowerHalf - 0.25f, 4, kTower.z));
    zoneObject.addComponent<engine::BoxCollider>(Vector3(0.5f, 8, 3)).setIsTrigger(true);
    auto& zone = zoneObject.addComponent<freeClimbZoneSystem>();
    zone.tagToCheck = "Player";
    zone.activateClimbStateAutomaticallyOnEnter = true;
    // Climbing above 8 m or moving off sideways ends the climb, so the usable wall is the zone and
    // not the whole 20 m face.
    zone.stopClimbOnTriggerExit = true;
    journal.push_back("proving: a fall tower 20 m high at x 58, z 166 in the far north-east");
}

void playFallTowerStation(LevelPlayer& player) {
    SceneObject& object = player.object;
    auto* motor = object.getComponent<playerController>();
    auto* registry = object.getComponent<playerComponentsManager>();
    auto* router = object.getComponent<playerInputManager>();
    // Lacking any of the three, the player gets neither the settings nor the station, and the
    // pilot's run here is left out.
    if (!motor || !registry || !router) return;
    TowerParts& p = towerParts();

    // The held jump slows a fall to a third of its pull, only in the tower's air.
    motor->holdJumpSlowDownFallEnabled = false;
    motor->slowDownGravityMultiplier = 0.3f;
    if (SceneObject* airObject = SceneObject::find("Fall Tower Air"))
        if (auto* air = airObject->getComponent<eventTriggerSystem>()) {
            // Added to the event made in the build, beside its air-jump listener: entering turns
            // the air jump off and the slow fall on, and leaving reverses both.
            air->enterEventList[0].eventFunction.addPersistentListener(
                *motor, &playerController::setHoldJumpSlowDownFallEnabledState, true);
            air->exitEventList[0].eventFunction.addPersistentListener(
                *motor, &playerController::setHoldJumpSlowDownFallEnabledState, false);
        }
    // The entries come before the bindings, which refer to them by name.
    addSlowFallEntries(*router);
    router->bindInputHandler(kMovementGroup, "Slow Fall", *motor, "inputStartSlowDownFall");
    router->bindInputHandler(kMovementGroup, "Slow Fall Released", *motor, "inputStopSlowDownFall");

    // The free fall's turbo pulls twice as hard as the motor's own gravity.
    p.freeFall = object.getComponent<freeFallCharacterActivator>();
    p.roll = object.getComponent<rollOnLandingSystem>();
    p.record = object.getComponent<LandingRecord>();
    if (freeFallCharacterActivator* f = p.freeFall.get()) {
        // Taken once from the motor's value at this point: a gravity multiplier of 2 gives a turbo
        // of 4, and a later change to the motor's would not carry over.
        f->fallTurboMultiplier = 2 * motor->gravityMultiplier;
        // Help, the floating keys' Faster, speeds a free fall up too.
        addFloatingKeys(object);
        router->bindInputHandler(kFloatingGroup, "Faster", *f, "inputEnableOrDisableFallTurbo",
                                 true);
        router->bindInputHandler(kFloatingGroup, "Faster Released", *f,
                                 "inputEnableOrDisableFallTurbo", false);
    }

    // The climb: the climbing station's when it set one on him.
    freeClimbSystem* climb =
        dynamic_cast<freeClimbSystem*>(registry->freeClimbSystemBehavior.get());
    // Null both when the registry has no climb and when it holds one of another type; in either
    // case a new one is made and takes its place. A climb that was already there keeps its own
    // settings apart from the slide switched on below.
    if (!climb) {
        climb = &object.addComponent<freeClimbSystem>();
        climb->mainPlayerController = motor;
        climb->raycastLayermask.value = motor->layer;
        climb->externalControllerJumpEnabled = true;
        climb->impulseOnJump = Vector3(0, 4, -3);
        climb->climbVelocityThirdPerson = 2;
        climb->rotateCameraToPlayerRotationOnClimbActiveEnabled = false;
        climb->raycastDistanceToCheckToActivateClimbOnGround = 1.3f;
        climb->minDistanceToSurfaceToGrabSurfaceOnGround = 1.2f;
        registry->freeClimbSystemBehavior = climb;
    }
    climb->slideDownEnabled = true;
    p.climb = climb;

    using press = inputManager::buttonType;
    // The number in each entry is an index into the key list above it, so both slide entries use
    // 0, Tab, and the call-off uses 1. Reordering the keys means changing these numbers too.
    addLevelKeyGroup(
        *router, kGroup,
        {{"Slide Down", kSlideDownKey, "Tab"}, {"Call Off Roll", kCallOffRollKey, "Right Bracket"}},
        {{"Slide Down", 0, press::getKeyDown},
         {"Slide Down Released", 0, press::getKeyUp},
         {"Call Off Roll", 1, press::getKeyDown}});
    router->bindInputHandler(kGroup, "Slide Down", *climb, "inputSetSlideDownState", true);
    router->bindInputHandler(kGroup, "Slide Down Released", *climb, "inputSetSlideDownState",
                             false);
    if (rollOnLandingSystem* r = p.roll.get())
        router->bindInputHandler(kGroup, "Call Off Roll", *r, "inputDeactivateRollOnLanding");
    // Added last, when the shared parts and bindings are in place. The station keeps the journal's
    // address, so the player's journal has to outlive it.
    object.addComponent<FallTowerStation>().journal = &player.journal;
}

}  // namespace content
