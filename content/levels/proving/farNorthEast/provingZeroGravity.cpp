/*
 * Builds a walled zero-gravity room and an open float field, gives the player the settings and
 * keys to float in them, and scripts a pilot who tries both and journals what happens. Triggers
 * over the room and the field pass the player who crosses them to components that switch his
 * state, and the power's switch hangs on his zero-gravity events. The station only queues actions
 * in begin; they run later and read the live motor and gravity components, then note the results.
 * FloatParts links the two halves: addFloatingKeys records the gravity system there and the
 * station reads it back, so the keys must be set up before the station runs.
 */
#include "content/levels/proving/farNorthEast/provingZeroGravity.h"

#include <algorithm>
#include <string>

#include "content/levels/proving/farNorthEast/provingFarNorthEast.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/gravity/zeroGravityRoomSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/changePlayerStateOnTriggerSystem.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kGroup = kFloatingGroup;
// The room's inside: x 60..76, z 136..150, floor to roof 7 m; its door the west wall's z 142..144.
const Vector3 kRoomCentre(68, 0, 143);
// Half sizes about kRoomCentre: 68 - 8 to 68 + 8 gives x 60..76, and 143 - 7 to 143 + 7 gives z
// 136..150. The height is where buildRoom puts the roof's underside.
constexpr float kRoomHalfX = 8, kRoomHalfZ = 7, kRoomHeight = 9;
// Both points lie on z 143, the middle of the door, so the straight walk between them passes
// through the opening without touching its sides. They stand 3.5 m outside and 3 m inside the
// wall's inner face at x 60.
const Vector3 kOutsideDoor(56.5f, 0, 143), kInsideDoor(63, 0, 143);
// Where the pilot looks: high on the east wall, and down at the floor by the door.
const Vector3 kEastWallHigh(76, 7, 143), kEastWall(76, 5, 143), kFloorByDoor(64, 0, 143);
// The float field: four posts round x 85..91, z 142..148.
const Vector3 kFieldCentre(88, 0, 145);
// Half the side of the square: 88 - 3 to 88 + 3 gives x 85..91. The posts and the sensor are both
// sized from it, so they stay in step.
constexpr float kFieldHalf = 3;
// All three share z 145, midway between the posts, so the way through is a straight line east. The
// middle one is 1.5 m inside the sensor's west edge at x 85; the others are 5 m clear of the field
// on either side.
const Vector3 kBeforeField(80, 0, 145), kInField(86.5f, 0, 145), kPastField(96, 0, 145);
// The way round the room's south side.
constexpr float kSouthOfRoomZ = 134;

// References shared between the free functions that build and set things up and the station that
// plays.
struct FloatParts {
    engine::Ref<zeroGravityRoomSystem> room;
    // Set at the end of addFloatingKeys' gravity settings. The station tests it before each use,
    // since that function can return before reaching it.
    engine::Ref<gravitySystem> gravity;
};
// One static instance, made on the first call and kept until the program ends, so it outlives any
// one build of the level.
FloatParts& floatParts() {
    static FloatParts parts;
    return parts;
}

// Writes a vector to one decimal for the journal: an up of (0, -1, 0) reads "(0.0, -1.0, 0.0)".
std::string vec(Vector3 p) {
    return format("(%.1f, ", p.x) + format("%.1f, ", p.y) + format("%.1f)", p.z);
}

// The pilot's scripted run. Its steps are lambdas holding `this`, so whatever one step must tell a
// later one goes through the fields below, and the station has to outlive its queued actions.
class ZeroGravityStation : public FarNorthEastStation {
  public:
    ZeroGravityStation()
        : FarNorthEastStation("zero gravity", kZeroGravityStart, kZeroGravityEnd) {}

  private:
    // His height before the climb in the room; in the float field it is used again to hold a level
    // time.
    float heightMark = 0;
    float fastestFlight = 0;
    bool acceleratedInFlight = false;
    // True from the launch to the landing, so that watch measures that flight alone and not the
    // floating before it.
    bool flying = false;

    playerController* motor() const { return sceneObject().getComponent<playerController>(); }
    playerInputManager* router() const { return sceneObject().getComponent<playerInputManager>(); }
    gravitySystem* gravity() const { return floatParts().gravity.get(); }
    // The full velocity, vertical part included, so a climb or a dive counts as much as a level
    // float. It gives 0 without a rigidbody.
    float speed() const {
        const auto* body = sceneObject().getComponent<engine::Rigidbody>();
        return body ? body->velocity().magnitude() : 0;
    }
    // The world height of the player's origin, whichever way his own up points.
    float feet() const { return transform().position().y; }

    // One line of the player's condition for the journal. Either component missing gives "no
    // motor", so the notes can be made without checking first.
    std::string state() const {
        const playerController* m = motor();
        const gravitySystem* g = gravity();
        if (!m || !g) return "no motor";
        std::string s = m->zeroGravityModeOn ? "zero gravity on" : "zero gravity off";
        s += m->freeFloatingModeOn ? ", free floating on" : ", free floating off";
        s += m->playerOnGround ? ", on the ground" : ", off the ground";
        s += format(", his feet %.1f m up", feet());
        s += format(" at x %.1f", transform().position().x);
        return s + ", his up " + vec(transform().up());
    }

    // Steers the view toward `point` until it rests on it (or two seconds have passed).
    void lookAt(Vector3 point, const char* what) {
        // The start time is taken when this step runs, not when begin queues it; otherwise the
        // time limit below would be spent during the earlier walks.
        actions.push_back({0, [this, point, what] {
                               note(what);
                               lookSince = levelTime();
                               return true;
                           }});
        // Steers again each time it is run and returns false to be run once more. It ends when the
        // view rests on the point or when 3 seconds have passed since lookSince, and either way
        // lets go of the look. Without a router, motor or camera it ends at once.
        actions.push_back({0, [this, point] {
                               playerInputManager* r = router();
                               playerController* m = motor();
                               if (!r || !m || !m->mainCameraTransform) return true;
                               const bool on = steerLookToward(*r, *m->mainCameraTransform, point);
                               if (!on && levelTime() < lookSince + 3) return false;
                               releaseLook(*r);
                               return true;
                           }});
    }
    // When the latest lookAt began. The flight's time limit is counted from it too.
    float lookSince = 0;
    // When the descent to the floor began, for that wait's time limit.
    float since = 0;

    // Aims the stick once, from where he stands at the moment of the call; it does not follow him,
    // so the direction is not corrected as he drifts.
    void push(Vector3 toward) {
        playerInputManager* r = router();
        playerController* m = motor();
        if (r && m) stickToward(*r, *m, transform().position(), toward);
    }
    // Zeroes both manual movement axes on the router, ending a push.
    void letGoOfStick() {
        if (playerInputManager* r = router()) {
            r->manualMovementHorizontalInput = 0;
            r->manualMovementVerticalInput = 0;
        }
    }
    // The reverse key, then the wait for his turn to end.
    void reverse(const char* what) {
        // `what` is kept as a bare pointer until the step runs, so callers must pass text that
        // lasts, such as a string literal.
        actions.push_back({0.3f, [this, what] { return tap(kReverseGravityKey, what); }});
        // Holds the script until the turn is over, because the next steps note his up or press
        // keys that act on it. With no gravity system there is nothing to wait for.
        actions.push_back({0.3f, [this] {
                               const gravitySystem* g = gravity();
                               return !g || !g->rotating;
                           }});
    }

    // Samples the flight while `flying` is set. The top speed only rises and the sped-up mark,
    // once set, stays, so a brief burst still shows in the landing note.
    void watch() override {
        const gravitySystem* g = gravity();
        if (!flying || !g) return;
        fastestFlight = std::max(fastestFlight, speed());
        acceleratedInFlight = acceleratedInFlight || g->accelerating;
    }

    // Queues the whole run in order and returns; nothing here moves the player directly. A step
    // that returns false is waiting, and the waits let go on a missing component or a time limit
    // where one is given, so that the closing walks can still be reached.
    void begin() override {
        walkOutFarther();
        walk(kOutsideDoor, "walk to the zero-gravity room's door");
        walk(kInsideDoor, "walk in through the door");
        // The height is marked before Tab and the stick lift him, so that the later note gives
        // only the climb: from 0.5 m to 3.5 m reads "risen 3.0 m".
        actions.push_back({1.5f, [this] {
                               note("in the room: " + state());
                               heightMark = feet();
                               return hold(kMoveVerticallyKey, "hold Tab: move along his up");
                           }});
        stick(1, 0, "push the stick forward: up", 0.5f);
        // Tab has to be let go before the push east: while it is held the stick moves him along
        // his up instead of across the room.
        actions.push_back({0, [this] {
                               letGo(kMoveVerticallyKey, "let go of Tab");
                               note(format("risen %.1f m: ", feet() - heightMark) + state());
                               push(kEastWall);
                               note("push the stick east");
                               return true;
                           }});
        actions.push_back({1, [this] {
                               note(format("floating east at %.1f m/s", speed()));
                               return hold(kFloatFasterKey, "hold Help: faster");
                           }});
        actions.push_back({1, [this] {
                               note(format("floating faster at %.1f m/s", speed()));
                               return letGo(kFloatFasterKey, "let go of Help");
                           }});
        actions.push_back({0.2f, [this] {
                               letGoOfStick();
                               note("let go of the stick");
                               return true;
                           }});
        // Turned over, his up is no longer the world's: the reset and the glide act on it.
        reverse("press Right Control: upside down");
        actions.push_back({0.5f, [this] {
                               note("upside down: " + state());
                               return tap(kResetRotationKey, "press Right Bracket: upright");
                           }});
        // The reset turns him over time, so the "righted" note waits until the rotation has ended.
        actions.push_back({0, [this] {
                               const gravitySystem* g = gravity();
                               return !g || !g->rotating;
                           }});
        actions.push_back({0.5f, [this] {
                               note("righted: " + state());
                               return true;
                           }});
        reverse("press Right Control: upside down again");
        actions.push_back({0.5f, [this] {
                               return tap(kAdjustToSurfaceKey,
                                          "press Left Bracket: onto the surface ahead");
                           }});
        // The glide both carries and turns him. It counts as done only when neither is going on;
        // testing one alone could let the script move on halfway.
        actions.push_back({0, [this] {
                               const gravitySystem* g = gravity();
                               return !g || (!g->isTeleportInProcess() && !g->rotating);
                           }});
        // His position is read as this step runs, after the glide, so the view is framed on the
        // place where he really ended.
        actions.push_back({0.5f, [this] {
                               note("on the surface ahead: " + state());
                               // From the room's south-west corner, up high, on him.
                               frameKeyMoment(Vector3(61, 7, 137), transform().position());
                               return true;
                           }});
        reverse("press Right Control: the world's gravity back");
        actions.push_back({0.5f, [this] {
                               note("turned back: " + state());
                               return tap(kGravityPowerKey, "press Left Alt: the gravity power");
                           }});
        // Notes whether the first press of the power took: choosingDirection is the hover in which
        // the view picks the way to fly.
        actions.push_back({0.5f, [this] {
                               const gravitySystem* g = gravity();
                               note(std::string(g && g->choosingDirection
                                                    ? "hovering, choosing a direction: "
                                                    : "no hover: ") +
                                    state());
                               return true;
                           }});
        // The launch flies along the view, so the view must be brought to rest between the press
        // that hovers and the press that launches.
        lookAt(kFloorByDoor, "look down at the floor by the door");
        actions.push_back({0.2f, [this] {
                               // Set before the key is tapped so that the first moments of the
                               // flight are sampled too.
                               flying = true;
                               return tap(kGravityPowerKey, "press Left Alt: launch");
                           }});
        actions.push_back({0.1f, [this] { return hold(kFloatFasterKey, "hold Help: faster"); }});
        // Waits for the flight to meet a surface. The limit runs from the start of the look, not
        // from the launch: if the look began at 100 s and took its full 3 s, the flight is given
        // up just after 108 s.
        actions.push_back({0.3f, [this] {
                               const gravitySystem* g = gravity();
                               return !g || !g->searchingSurface || levelTime() > lookSince + 8;
                           }});
        actions.push_back(
            {0.5f, [this] {
                 // Stops the sampling first, so that nothing after the landing can raise the speed
                 // reported below.
                 flying = false;
                 letGo(kFloatFasterKey, "let go of Help");
                 note(format("landed, the flight's top speed %.1f m/s", fastestFlight) +
                      (acceleratedInFlight ? ", sped up: " : ", not sped up: ") + state());
                 return true;
             }});
        // Off the surface he landed on, down to the floor.
        reverse("press Right Control: the world's gravity back");
        // Comes after the reversal: Tab moves him along his own up, so pulling the stick back
        // leads down to the floor only once his up is the world's again.
        actions.push_back({0.3f, [this] {
                               since = levelTime();
                               return hold(kMoveVerticallyKey, "hold Tab: move along his up");
                           }});
        stick(-1, 0, "pull the stick back: down", 0);
        // Keeps Tab and the stick held until he touches the ground or 8 seconds have passed, then
        // releases both. Left held, they would still be acting during the walk to the door.
        actions.push_back({0, [this] {
                               const playerController* m = motor();
                               if (m && !m->playerOnGround && levelTime() < since + 8) return false;
                               letGo(kMoveVerticallyKey, "let go of Tab");
                               letGoOfStick();
                               note("down on the floor: " + state());
                               return true;
                           }});
        walk(kInsideDoor, "walk to the door");
        walk(kOutsideDoor, "walk out through the door");
        // Leaving the room ends zero gravity, which should also take the power away; the note
        // records whether gravityPowerEnabled agrees.
        actions.push_back(
            {0.5f, [this] {
                 const gravitySystem* g = gravity();
                 note("out of the room: " + state() +
                      (g && g->gravityPowerEnabled ? ", the power his" : ", the power not his"));
                 return true;
             }});
        // The outer face of the south wall is at z 136 - 0.3 = 135.7, so walking along z 134
        // clears it by 1.7 m. Going straight from the door to the field would run into the room.
        walk(Vector3(kOutsideDoor.x, 0, kSouthOfRoomZ), "walk south along the room's west side");
        walk(Vector3(kBeforeField.x, 0, kSouthOfRoomZ), "walk east along the room's south side");
        walk(kBeforeField, "walk north to the float field");
        walk(kInField, "walk into the float field");
        actions.push_back({1, [this] {
                               note("in the field: " + state());
                               playerInputManager* r = router();
                               playerController* m = motor();
                               if (r && m) stickToward(*r, *m, transform().position(), kPastField);
                               // Holds the time of the push here, not a height; the wait below
                               // counts its 8 seconds from it.
                               heightMark = levelTime();
                               note("push the stick east");
                               return true;
                           }});
        actions.push_back({0.8f, [this] {
                               note(format("floating at %.1f m/s", speed()));
                               return hold(kFloatFasterKey, "hold Help: faster");
                           }});
        actions.push_back({0.6f, [this] {
                               note(format("floating faster at %.1f m/s", speed()));
                               return true;
                           }});
        // Free floating going off is the sign that he has left the field's sensor. Help and the
        // stick stay held until then, so that he does not stop inside.
        actions.push_back({0, [this] {
                               const playerController* m = motor();
                               return !m || !m->freeFloatingModeOn || levelTime() > heightMark + 8;
                           }});
        actions.push_back({1, [this] {
                               letGo(kFloatFasterKey, "let go of Help");
                               if (playerInputManager* r = router()) {
                                   r->manualMovementHorizontalInput = 0;
                                   r->manualMovementVerticalInput = 0;
                               }
                               note("past the field: " + state());
                               return true;
                           }});
        // Goes south first, back to z 134, so that the walk home passes clear of the field's posts
        // and of the room.
        walk(Vector3(kPastField.x, 0, kSouthOfRoomZ), "walk south past the field");
        walkBackFarther();
    }
};

// Makes a marker under the room object. `at` is a world position, so callers use the same
// coordinates as for the walls.
SceneObject& roomPoint(const char* name, SceneObject& room, Vector3 at) {
    SceneObject& p = SceneObject::create(name, &room.transform());
    p.transform().setPosition(at);
    return p;
}

// A trigger on the trigger layer seeing the player walk in and out, each way calling `in` or
// `out` with the object that crossed it.
eventTriggerSystem& playerSensor(const char* name, Vector3 centre, Vector3 size) {
    // The caller gets the sensor with its event lists still to fill; the zone object made here
    // owns it.
    SceneObject& zone = SceneObject::create(name);
    zone.setLayer(kTriggerVolumeLayer);
    zone.transform().setPosition(centre);
    // A trigger reports what overlaps it without blocking it. A solid box of this size would fill
    // the room and keep the player out.
    zone.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
    auto& sensor = zone.addComponent<eventTriggerSystem>();
    // Both ways are needed, as callers use the enter list to switch a state on and the exit list
    // to switch it off.
    sensor.triggerEventType = eventTriggerSystem::triggerType::both;
    sensor.useTagToTrigger = true;
    sensor.tagNeededToTrigger = "Player";
    sensor.callFunctionEveryTimeTriggered = true;
    sensor.dontUseDelay = true;
    return sensor;
}

// Raises the walls around the inside measurements, then sets up the zero-gravity component and the
// sensor that feeds it. The walls grow outward by their thickness, leaving the inside at its
// stated x and z.
void buildRoom() {
    const Color wall(0.55f, 0.6f, 0.7f, 1);
    const float x0 = kRoomCentre.x - kRoomHalfX, x1 = kRoomCentre.x + kRoomHalfX;
    const float z0 = kRoomCentre.z - kRoomHalfZ, z1 = kRoomCentre.z + kRoomHalfZ;
    const float h = kRoomHeight, t = 0.3f;
    // Centred half a thickness beyond z1, so its inner face lies on z 150 exactly. The length, 16
    // + 0.6 = 16.6 m, reaches past both side walls and closes the corners.
    provingBlock("Zero Gravity Room North Wall", Vector3(kRoomCentre.x, h / 2, z1 + t / 2),
                 Vector3(2 * kRoomHalfX + 2 * t, h, t), wall);
    provingBlock("Zero Gravity Room South Wall", Vector3(kRoomCentre.x, h / 2, z0 - t / 2),
                 Vector3(2 * kRoomHalfX + 2 * t, h, t), wall);
    // Spans only the inside's 14 m, since the north and south walls already cover the corners.
    provingBlock("Zero Gravity Room East Wall", Vector3(x1 + t / 2, h / 2, kRoomCentre.z),
                 Vector3(t, h, 2 * kRoomHalfZ), wall);
    // The west wall, its door 2 m wide and 2.5 m high.
    const float doorLow = kRoomCentre.z - 1, doorHigh = kRoomCentre.z + 1;
    // The door is z 142..144, so this piece fills z 136..142, 6 m long about z 139, and the next
    // fills z 144..150 about z 147.
    provingBlock("Zero Gravity Room West Wall", Vector3(x0 - t / 2, h / 2, (z0 + doorLow) / 2),
                 Vector3(t, h, doorLow - z0), wall);
    provingBlock("Zero Gravity Room West Wall", Vector3(x0 - t / 2, h / 2, (doorHigh + z1) / 2),
                 Vector3(t, h, z1 - doorHigh), wall);
    // Fills the gap over the door from 2.5 m up to the roof: 9 - 2.5 = 6.5 m high, centred at 5.75
    // m.
    provingBlock("Zero Gravity Room Lintel", Vector3(x0 - t / 2, (2.5f + h) / 2, kRoomCentre.z),
                 Vector3(t, h - 2.5f, 2), wall);
    provingBlock("Zero Gravity Room Roof", Vector3(kRoomCentre.x, h + t / 2, kRoomCentre.z),
                 Vector3(2 * kRoomHalfX + 2 * t, t, 2 * kRoomHalfZ + 2 * t), wall);

    // The room: zero gravity inside its four corners, from the floor to the roof; the player is
    // its one character, and not one of its loose bodies.
    SceneObject& roomObject = SceneObject::create("Zero Gravity Room");
    // Placed before its points are made: they are its children, and moving it afterwards would
    // carry them away from the walls.
    roomObject.transform().setPosition(kRoomCentre);
    auto& room = roomObject.addComponent<zeroGravityRoomSystem>();
    room.roomHasZeroGravity = true;
    for (Vector3 corner :
         {Vector3(x0, 0, z0), Vector3(x1, 0, z0), Vector3(x1, 0, z1), Vector3(x0, 0, z1)})
        room.roomPointsList.push_back(&roomPoint("Room Corner", roomObject, corner).transform());
    // Half a metre under the floor, so that a player whose origin is at floor height, or slightly
    // below it, is still above the lowest point.
    room.lowestPointPosition =
        &roomPoint("Room Lowest", roomObject, kRoomCentre - Vector3(0, 0.5f, 0)).transform();
    room.highestPointPoisition =
        &roomPoint("Room Highest", roomObject, kRoomCentre + Vector3(0, h, 0)).transform();
    room.charactersTagList = {"Player"};
    room.playerTag = "Player";
    room.nonAffectedObjectsTagList = {"Player"};

    // Its floor's trigger hands the room whoever walks in and out.
    eventTriggerSystem& sensor =
        playerSensor("Zero Gravity Room Sensor", kRoomCentre + Vector3(0, h / 2, 0),
                     Vector3(2 * kRoomHalfX - 0.2f, h, 2 * kRoomHalfZ - 0.2f));
    eventTriggerSystem::eventInfo entered;
    entered.name = "Into The Room";
    entered.sendObjectDetected = true;
    entered.sendObjectDetectedByEvent = true;
    // Copied while `entered` has its settings but no listener yet. Copied any later, leaving the
    // room would also carry the listener that adds him to it.
    eventTriggerSystem::eventInfo left = entered;
    left.name = "Out Of The Room";
    entered.eventToSendObjectDetected.addPersistentListener(
        room, &zeroGravityRoomSystem::checkObjectToAdd);
    left.eventToSendObjectDetected.addPersistentListener(
        room, &zeroGravityRoomSystem::checkObjectToRemove);
    // The lists take copies, so names and listeners must be complete before this; later changes to
    // `entered` or `left` would not reach the sensor.
    sensor.enterEventList = {entered};
    sensor.exitEventList = {left};
    floatParts().room = &room;
}

// Marks the field with four posts and puts a sensor between them. Nothing solid closes the sides,
// so he can drift out and end the floating himself.
void buildField() {
    const Color post(0.35f, 0.75f, 0.8f, 1);
    for (float dx : {-kFieldHalf, kFieldHalf})
        for (float dz : {-kFieldHalf, kFieldHalf})
            provingBlock("Float Field Post", kFieldCentre + Vector3(dx, 1.25f, dz),
                         Vector3(0.25f, 2.5f, 0.25f), post);
    // The field's two changes of the player's state: free floating on as he comes in, off as he
    // leaves.
    SceneObject& field = SceneObject::create("Float Field");
    // One object carries two components of the same type, one per direction, because each holds a
    // single fixed state to set.
    field.transform().setPosition(kFieldCentre);
    auto& on = field.addComponent<changePlayerStateOnTriggerSystem>();
    on.setFreeFloatingModeState = true;
    on.freeFloatingModeState = true;
    auto& off = field.addComponent<changePlayerStateOnTriggerSystem>();
    off.setFreeFloatingModeState = true;
    off.freeFloatingModeState = false;
    eventTriggerSystem& sensor =
        playerSensor("Float Field Sensor", kFieldCentre + Vector3(0, 2.5f, 0),
                     Vector3(2 * kFieldHalf, 5, 2 * kFieldHalf));
    eventTriggerSystem::eventInfo entered;
    entered.name = "Into The Field";
    entered.sendObjectDetected = true;
    entered.sendObjectDetectedByEvent = true;
    // Copied before the listeners and useEventFunction are set, so the exit event is given its own
    // of both below, all aimed at `off`.
    eventTriggerSystem::eventInfo left = entered;
    left.name = "Out Of The Field";
    entered.eventToSendObjectDetected.addPersistentListener(
        on, &changePlayerStateOnTriggerSystem::setCurrentPlayer);
    // Two events work together: the one that sends the object tells the component who crossed, and
    // this plain one, which carries no object, makes it change that player's state.
    entered.useEventFunction = true;
    entered.eventFunction.addPersistentListener(
        on, &changePlayerStateOnTriggerSystem::changePlayerState);
    left.eventToSendObjectDetected.addPersistentListener(
        off, &changePlayerStateOnTriggerSystem::setCurrentPlayer);
    left.useEventFunction = true;
    left.eventFunction.addPersistentListener(off,
                                             &changePlayerStateOnTriggerSystem::changePlayerState);
    sensor.enterEventList = {entered};
    sensor.exitEventList = {left};
}

}  // namespace

// How the player floats, and the gravity power his only while he floats in zero gravity.
void addFloatingKeys(SceneObject& player) {
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    // The group is added only after the settings below, so finding it means the setup was done.
    // Without this return a second call would make another ray object and add the power's
    // listeners again.
    for (const auto& group : router->multiAxesList)
        if (group.axesName == kGroup) return;
    auto* registry = player.getComponent<playerComponentsManager>();
    playerController* motor = registry ? registry->getPlayerController() : nullptr;
    gravitySystem* gravity = registry ? registry->getGravitySystem() : nullptr;
    playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr;
    // Nothing has been changed yet at this point, so a call that finds a component missing leaves
    // the player as he was and a later call can still do the setup. The camera is optional and is
    // tested where it is used.
    if (!motor || !gravity) return;
    motor->zeroGravityMovementSpeed = 3;
    motor->zeroGravityControlSpeed = 8;
    motor->canMoveVerticallyOnZeroGravity = true;
    motor->zeroGravitySpeedMultiplier = 1.6f;
    // Entering zero gravity lifts him off the floor, so that he floats at once.
    motor->pushPlayerWhenZeroGravityModeIsEnabled = true;
    motor->pushZeroGravityEnabledAmount = 2;
    // Floating, his body turns with the view, up and down as well as round.
    motor->zeroGravityLookCameraSpeed = 4;
    motor->freeFloatingMovementSpeed = 3;
    motor->freeFloatingControlSpeed = 4;
    motor->freeFloatingSpeedMultiplier = 1.6f;
    motor->pushFreeFloatingModeEnabledAmount = 100;

    // The rotation reset turns him upright; the glide onto a surface looks ahead from his chest.
    gravity->canResetRotationOnZeroGravityMode = true;
    gravity->resetRotationZeroGravitySpeed = 2;
    gravity->canAdjustToForwardSurface = true;
    // A child of the player, 1.2 m up and 0.3 m ahead in his own axes, so it turns with him and
    // still looks ahead when he is upside down.
    SceneObject& ray = SceneObject::create("Zero Gravity Surface Ray", &player.transform());
    ray.transform().setLocalPosition(Vector3(0, 1.2f, 0.3f));
    gravity->forwardSurfaceRayPosition = &ray.transform();
    gravity->maxDistanceToAdjust = 12;
    gravity->adjustToForwardSurfaceSpeed = 6;

    // The power: in the air the first press hovers while he chooses a direction with the view,
    // the second flies along it until a surface is met; Help held speeds the flight up.
    gravity->gravityPowerInputEnabled = true;
    gravity->liftToSearchEnabled = true;
    gravity->searchSurfaceSpeed = 0.6f;
    gravity->accelerateSpeed = 8;
    gravity->airControlSpeed = 2;
    gravity->highGravityMultiplier = 3;
    gravity->hoverAmount = 0.1f;
    gravity->hoverSpeed = 2;
    gravity->hoverSmooth = 1;
    // Filled only when empty, so a camera already set on the gravity system is kept.
    if (!gravity->mainCameraTransform) gravity->mainCameraTransform = motor->mainCameraTransform;
    if (camera) {
        gravity->playerCameraManager = camera;
        if (!gravity->pivotCameraTransform)
            gravity->pivotCameraTransform = camera->getPivotCameraTransform();
    }
    // The power follows zero-gravity mode through these two listeners: true when the mode comes
    // on, false when it goes off. No key handler or station has to switch it.
    gravity->useEventsOnZeroGravityModeStateChange = true;
    gravity->evenOnZeroGravityModeStateEnabled.addPersistentListener(
        *gravity, &gravitySystem::setGravityPowerEnabledState, true);
    gravity->eventOnZeroGravityModeStateDisabled.addPersistentListener(
        *gravity, &gravitySystem::setGravityPowerEnabledState, false);
    floatParts().gravity = gravity;

    using press = inputManager::buttonType;
    // The number in each action is the place of its key in the first list, counted from 0, so 1 is
    // Help for both "Faster" and "Faster Released". Adding or moving a key means renumbering the
    // actions; their names must match those bound below.
    addLevelKeyGroup(*router, kGroup,
                     {{"Move Vertically", kMoveVerticallyKey, "Tab"},
                      {"Faster", kFloatFasterKey, "Help"},
                      {"Adjust To Surface", kAdjustToSurfaceKey, "Left Bracket"},
                      {"Reset Rotation", kResetRotationKey, "Right Bracket"},
                      {"Gravity Power", kGravityPowerKey, "Left Alt"},
                      {"Reverse Gravity", kReverseGravityKey, "Right Control"}},
                     {{"Move Vertically", 0, press::getKeyDown},
                      {"Move Vertically Released", 0, press::getKeyUp},
                      {"Faster", 1, press::getKeyDown},
                      {"Faster Released", 1, press::getKeyUp},
                      {"Adjust To Surface", 2, press::getKeyDown},
                      {"Reset Rotation", 3, press::getKeyDown},
                      {"Gravity Power", 4, press::getKeyDown},
                      {"Reverse Gravity", 5, press::getKeyDown}});
    router->bindInputHandler(kGroup, "Move Vertically", *motor, "inputSetMoveVerticallyState",
                             true);
    router->bindInputHandler(kGroup, "Move Vertically Released", *motor,
                             "inputSetMoveVerticallyState", false);
    // One key speeds up whichever way he floats or flies: each handler acts only in its own.
    for (bool down : {true, false}) {
        // Runs once for the press and once for the release, passing true and then false, so that
        // each of the three speed-ups started by the key is also ended by it.
        const char* entry = down ? "Faster" : "Faster Released";
        router->bindInputHandler(kGroup, entry, *motor,
                                 "inputSetChangeZeroGravityMovementSpeeState", down);
        router->bindInputHandler(kGroup, entry, *motor,
                                 "inputSetChangeFreeFloatingMovementSpeeState", down);
        router->bindInputHandler(kGroup, entry, *gravity, "inputChangeGravitySpeed", down);
    }
    router->bindInputHandler(kGroup, "Adjust To Surface", *gravity,
                             "inputAdjustToSurfaceOnZeroGravity");
    router->bindInputHandler(kGroup, "Reset Rotation", *gravity, "inputResetRotationOnZeroGravity");
    router->bindInputHandler(kGroup, "Gravity Power", *gravity, "inputSetGravityPowerState", true);
    router->bindInputHandler(kGroup, "Reverse Gravity", *gravity, "inputToggleReverseGravity");
}

void buildZeroGravityStation(std::vector<std::string>& journal) {
    // The static parts outlast a build, so the earlier room is dropped before buildRoom records
    // the new one.
    floatParts().room = nullptr;
    // Returns early if another station has already laid this ground, so each station can ask for
    // it without doubling the blocks.
    provingFarNorthEastGround();
    buildRoom();
    buildField();
    journal.push_back(
        "proving: a zero-gravity room at x 60..76, z 136..150 and a float field at x 88, z 145 "
        "in the far north-east");
}

// The keys and the gravity reference are set up before the station that uses them is added. The
// station keeps only a pointer to the journal, so the LevelPlayer has to outlive it.
void playZeroGravityStation(LevelPlayer& player) {
    addFloatingKeys(player.object);
    player.object.addComponent<ZeroGravityStation>().journal = &player.journal;
}

}  // namespace content
