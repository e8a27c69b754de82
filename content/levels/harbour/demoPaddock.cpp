/*
 * Plays a ride on a wolf as a chain of phases: the player walks to a lane, calls the wolf, mounts
 * it, steers it up and down the lane, gets off and returns to the strip. buildPaddockArea has to
 * run first; it creates the wolf and the area object, which addPaddockDriver then finds and
 * connects to the player, the pilot and the call key. Each frame the area's update shows or hides
 * the wolf by the time window and runs the function of the current phase. A phase acts through key
 * presses, stick values or walking steps for the pilot, and hands over on a condition or a time
 * limit.
 */
#include "content/levels/harbour/demoPaddock.h"

#include <algorithm>
#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/wolfTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputActionManager.h"
#include "src/input/playerInputManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/AIMountManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/riders/wolfCharacterController.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The wolf waits at the lane's far end, facing south; calling it from the lane's foot puts it at
// the call spot, facing north up the lane.
const Vector3 kWolfWaits(0, 0.02f, 42);
const Vector3 kCallSpot(0, 1.5f, 6);
// The lane's foot, where the player calls, and the turn at its far end.
const Vector3 kLaneFoot(-2.5f, 0, 3.5f);
// The ride goes between this point and the next, both on x 0 and both counted as reached within
// 1.5 m. From the call spot at z 6 the way up is about 30 m.
const Vector3 kLaneTop(0, 0, 36);
const Vector3 kLaneBack(0, 0, 9);
// Used both for the binding in addPaddockDriver and for the press in toLaneFoot, so the two cannot
// drift apart.
constexpr KeyCode kCallKey = KeyCode::Insert;
// Whatever happened by then, the player gets off and walks back to the strip.
constexpr float kWalkBack = kPaddockStart + 48;

// The wolf's answers to its rider's caller, through its remote events.
class WolfEars : public engine::Behaviour {
  public:
    // While this is null, what the wolf hears is not written down.
    std::vector<std::string>* journal = nullptr;
    void heard(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "paddock: " + what);
    }
};

// Adds a named event whose listener writes `line` followed by the name of the object handed over,
// or "nobody" for null. The name must match, letter for letter, the one the event is called by.
// The listener holds a copy of the text and a reference to the ears that it checks first.
void addEar(remoteEventSystem& events, WolfEars& ears, const char* name, const char* line) {
    remoteEventSystem::eventInfo info;
    info.Name = name;
    // The variant that carries an object is chosen over the plain one, because the journal line
    // names who it was.
    info.useRegularEvent = false;
    info.useGameObjectOnEvent = true;
    const std::string text = line;
    engine::Ref<WolfEars> ref = &ears;
    info.eventToActiveGameObject.addListener([ref, text](SceneObject* who) {
        if (WolfEars* e = ref.get()) e->heard(text + (who ? who->name() : std::string("nobody")));
    });
    events.eventInfoList.push_back(std::move(info));
}

// Plays the paddock as the player would: the call key, the use key and the stick.
class PaddockArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    // Filled in two steps: buildPaddockArea sets the wolf's side and the call spot,
    // addPaddockDriver the player, the pilot and the caller. Until the player is set, no phase
    // runs.
    engine::Ref<SceneObject> player, wolfObject, rig;
    engine::Ref<IKDrivingSystem> rider;
    engine::Ref<wolfCharacterController> wolf;
    engine::Ref<AIMountManager> caller;
    engine::Ref<engine::Transform> callSpot;
    engine::Ref<DemoPilot> pilot;

    AreaSetOutByHand byHand;
    void update() override {
        // Placed before the early returns, so it also runs in frames where no phase does.
        progress.keep(phase);
        if (byHand.played([&] { setAreaActive(true); })) return;
        const float now = levelTime();
        const bool inWindow = now >= kPaddockStart && now < kPaddockEnd;
        // Comes before the window check returns, since the wolf also has to be switched off in
        // frames outside the window.
        setAreaActive(inWindow && phase != Phase::over);
        SceneObject* p = player.get();
        if (!inWindow || !p || !rider || !wolf) return;
        auto* input = p->getComponent<playerInputManager>();
        if (!input) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        // Lets go of the key pressed in an earlier frame. It happens before the phases run, so
        // that one of them can press the same key again as a new press.
        if (heldKey != KeyCode::None) {
            keys.releaseKey(heldKey);
            heldKey = KeyCode::None;
        }
        const bool seated = rider->isPassengerAboard(p);
        const float t = now - since;
        // Relies on the order of Phase: everything before walkingBack is cut short after
        // kWalkBack. The stick is centred first. A player still on the wolf gets the use key again
        // after each 1.5 s, and the walk is queued only once he is off.
        if (now > kWalkBack && phase < Phase::walkingBack) {
            input->manualMovementHorizontalInput = 0;
            input->manualMovementVerticalInput = 0;
            if (seated) {
                if (t > 1.5f) {
                    press(keys, KeyCode::E);
                    since = now;
                }
                return;
            }
            note("time is up: back to the strip");
            walkBack();
            return;
        }
        // Indexed by the number of the phase: ridingUp is 4, so entry 4 must be its function. A
        // new phase needs its place in both the enum and this table.
        static constexpr PhaseStep steps[] = {&PaddockArea::toLaneFoot,  &PaddockArea::calling,
                                              &PaddockArea::toWolf,      &PaddockArea::gettingOn,
                                              &PaddockArea::ridingUp,    &PaddockArea::ridingBack,
                                              &PaddockArea::stopping,    &PaddockArea::gettingOff,
                                              &PaddockArea::walkingBack, &PaddockArea::over};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, p, input, keys, seated, t});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        SceneObject* p;
        playerInputManager* input;
        engine::ScriptedInput& keys;
        bool seated;
        // Seconds since the phase was entered or, where a phase repeats its key, since the last
        // press.
        float t;
    };
    using PhaseStep = void (PaddockArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void toLaneFoot(const Frame& f) {
        // Tried each frame until both the caller and the wolf are there, then never again.
        if (!assigned && caller && wolfObject) {
            // The wolf is the player's: its caller names it once the lane is in reach.
            caller->assignCurrentMountGameObject(wolfObject.get());
            assigned = true;
        }
        Vector3 d = kLaneFoot - f.p->transform().position();
        d.y = 0;
        const bool still = f.input->manualMovementHorizontalInput == 0 &&
                           f.input->manualMovementVerticalInput == 0;
        // Normally the player must be within 0.8 m, the stick at rest, which shows that the
        // pilot's walk is over, and 1.2 s must have passed. After 12 s the call is made from
        // wherever he stands, so the chain does not stall.
        if ((d.magnitude() < 0.8f && still && f.t > 1.2f) || f.t > 12) {
            note(format("at the lane's foot, the wolf %.0f m up the lane: the call key",
                        distanceToWolf()));
            press(f.keys, kCallKey);
            enter(Phase::calling);
        }
    }

    void calling(const Frame& f) {
        // The half second gives the call time to bring the wolf, because the pilot's target beside
        // it is worked out once, here.
        if (f.t > 0.5f) {
            note(format("the wolf stands %.1f m from the player", distanceToWolf()));
            if (DemoPilot* pl = pilot.get())
                pl->addSteps({DemoPilot::walkToStep(f.now, "walk to the wolf's left side",
                                                    wolfSide(), false, 0.35f)});
            enter(Phase::toWolf);
        }
    }

    void toWolf(const Frame& f) {
        Vector3 d = wolfSide() - f.p->transform().position();
        d.y = 0;
        auto* devices = f.p->getComponent<usingDevicesSystem>();
        const bool offered = devices && devices->getCurrentDeviceToUse() == wolfObject.get();
        const bool still = f.input->manualMovementHorizontalInput == 0 &&
                           f.input->manualMovementVerticalInput == 0;
        // Being near is not enough: the use key acts on the device currently offered, so that has
        // to be the wolf. After 8 s the key is pressed regardless, and the note says whether the
        // wolf was offered.
        if ((d.magnitude() < 1.0f && still && offered) || f.t > 8) {
            note(offered ? "beside the wolf: the use key"
                         : "beside the wolf, not offered: the use key anyway");
            press(f.keys, KeyCode::E);
            enter(Phase::gettingOn);
        }
    }

    void gettingOn(const Frame& f) {
        // Being seated is read from the rider, not assumed from the key press. Until then E is
        // repeated after each 1.5 s; this phase has no limit of its own and relies on the
        // kWalkBack cut-off in update.
        if (f.seated) {
            note(std::string("on the wolf's saddle, the wolf ") +
                 (wolf->driving ? "ridden" : "not ridden") + ": the stick walks it up the lane");
            // Kept for the distance in ridingUp's note: from z 6 to z 35 is written as 29 m north.
            rideFrom = wolf->transform().position();
            enter(Phase::ridingUp);
        } else if (f.t > 1.5f) {
            press(f.keys, KeyCode::E);
            since = f.now;
        }
    }

    void ridingUp(const Frame& f) {
        steer(*f.input, kLaneTop);
        forwardMost = std::max(forwardMost, wolf->forwardAmount);
        // Near the top or after 14 s, the ride turns round from where the wolf is. The stick is
        // left as it is, because ridingBack sets it anew in the next frame.
        if (flat(wolf->transform().position() - kLaneTop) < 1.5f || f.t > 14) {
            note(format("up the lane: the wolf walked %.0f m north",
                        wolf->transform().position().z - rideFrom.z) +
                 format(", its forward amount up to %.2f", forwardMost));
            enter(Phase::ridingBack);
        }
    }

    void ridingBack(const Frame& f) {
        steer(*f.input, kLaneBack);
        // Turns to either side count alike: -1.2 followed by 0.8 leaves 1.2.
        turnMost = std::max(turnMost, std::fabs(wolf->turnAmount));
        if (flat(wolf->transform().position() - kLaneBack) < 1.5f || f.t > 14) {
            f.input->manualMovementHorizontalInput = 0;
            f.input->manualMovementVerticalInput = 0;
            note(format("back down the lane, the turn amount up to %.1f rad", turnMost));
            enter(Phase::stopping);
        }
    }

    // Holds the stick at zero for a second before the use key, so the wolf has time to come to
    // rest before the player gets off.
    void stopping(const Frame& f) {
        f.input->manualMovementHorizontalInput = 0;
        f.input->manualMovementVerticalInput = 0;
        if (f.t > 1) {
            note("stopped: the use key to get off");
            press(f.keys, KeyCode::E);
            enter(Phase::gettingOff);
        }
    }

    void gettingOff(const Frame& f) {
        // The counterpart of gettingOn: the phase ends when the rider no longer lists the player,
        // and E is repeated until then.
        if (!f.seated) {
            note(format("got off the wolf, standing %.1f m from it",
                        flat(f.p->transform().position() - wolf->transform().position())));
            walkBack();
        } else if (f.t > 1.5f) {
            press(f.keys, KeyCode::E);
            since = f.now;
        }
    }

    void walkingBack(const Frame& f) {
        // The lane's foot is at z 3.5 and the strip at z -2.5, so passing -1 counts as being back.
        // The flag keeps the note to one line.
        if (!backNoted && f.p->transform().position().z < -1) {
            backNoted = true;
            note("back on the strip");
        }
        // Ends a second before the window does. In the next update the phase makes setAreaActive
        // hide the wolf and its camera.
        if (f.now > kPaddockEnd - 1) enter(Phase::over);
    }

    // Nothing is left to do, but the table in update needs an entry for this phase too.
    void over(const Frame&) {}

    enum class Phase {
        toLaneFoot,
        calling,
        toWolf,
        gettingOn,
        ridingUp,
        ridingBack,
        stopping,
        gettingOff,
        walkingBack,
        over
    };
    Phase phase = Phase::toLaneFoot;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoPaddock"};
    // Starts at the opening of the window, so the limits of the first phase count from there and
    // not from the start of the level.
    float since = kPaddockStart;
    KeyCode heldKey = KeyCode::None;
    // active starts false to match the wolf and its camera, which buildPaddockArea leaves switched
    // off.
    bool active = false, assigned = false, backNoted = false;
    Vector3 rideFrom;
    float forwardMost = 0, turnMost = 0;

    // Length along the ground with the height left out. The vector is passed by value, so the
    // caller's own is unchanged.
    static float flat(Vector3 v) {
        v.y = 0;
        return v.magnitude();
    }
    float distanceToWolf() const {
        return player && wolf ? flat(player->transform().position() - wolf->transform().position())
                              : 0.0f;
    }
    // Changes phase and restarts its clock together; setting phase alone would let the next one
    // inherit the elapsed time and run into its limit early.
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    // Only one key is remembered for release, so a phase may press no more than one in a frame.
    void press(engine::ScriptedInput& keys, KeyCode key) {
        keys.pressKey(key);
        heldKey = key;
    }
    // The wolf walks where the stick points on the ground (its motor reads the stick in the
    // world's frame): the stick points at `target`.
    void steer(playerInputManager& input, Vector3 target) {
        // Gives a stick of length 1 whatever the distance: a wolf at z 6 and a target at z 36 on
        // the same x make (0, 30), which becomes (0, 1), a full push north. Closer than a
        // millimetre the stick is left as it was, which also avoids dividing by zero.
        Vector3 to = target - wolf->transform().position();
        to.y = 0;
        const float length = to.magnitude();
        if (length < 1e-3f) return;
        to = to / length;
        input.manualMovementHorizontalInput = to.x;
        input.manualMovementVerticalInput = to.z;
    }
    // The left get-off position of the first seat, put down to height 0. It follows the wolf, so
    // it is only good for where the wolf stands at the moment of the call. The rider must have at
    // least one seat with that position set.
    Vector3 wolfSide() const {
        const Vector3 side =
            rider->IKVehiclePassengersList[0].vehicleSeatInfo.leftGetOffPosition->position();
        return Vector3(side.x, 0, side.z);
    }
    // Queues two runs for the pilot and enters the last walking phase, which happens even without
    // a pilot. With the player at x -1.2 and the wolf at x 0, the first target is x -1.6: the 0.4
    // m leads away from the wolf, not through it.
    void walkBack() {
        const float now = levelTime();
        const Vector3 at = player ? player->transform().position() : Vector3();
        // Straight south on the side of the wolf the player stands, then onto the strip.
        const float x = at.x + (at.x >= wolf->transform().position().x ? 0.4f : -0.4f);
        if (DemoPilot* pl = pilot.get())
            pl->addSteps({DemoPilot::walkToStep(now, "run south down the lane", Vector3(x, 0, 1),
                                                true, 0.6f),
                          DemoPilot::walkToStep(now + 0.1f, "run onto the strip",
                                                Vector3(2, 0, -2.5f), true, 0.6f)});
        enter(Phase::walkingBack);
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "paddock: " + what);
    }
    // The wolf and its camera take part only while the area plays.
    void setAreaActive(bool state) {
        // Called every frame, so an unchanged state returns at once and the objects are touched
        // only when it flips.
        if (state == active) return;
        active = state;
        for (SceneObject* o : {wolfObject.get(), rig.get()})
            if (o) o->setActive(state);
    }
};

}  // namespace

// The journal's address is kept by both the wolf's ears and the area, so the vector must outlive
// them.
void buildPaddockArea(std::vector<std::string>& journal) {
    WolfParts parts = buildWolf(kWolfWaits, engine::Quaternion::euler(0, 180, 0));
    parts.root->setName("Paddock Wolf");
    parts.rig->setName("Paddock Wolf Camera");
    auto& events = parts.root->addComponent<remoteEventSystem>();
    auto& ears = parts.root->addComponent<WolfEars>();
    ears.journal = &journal;
    addEar(events, ears, "Assign Player To Mount AI", "the wolf knows its rider: ");
    addEar(events, ears, "Set Player As Target For Mount AI", "the wolf is called by ");
    SceneObject& spot = SceneObject::create("Paddock Call Spot");
    spot.transform().setPosition(kCallSpot);
    for (SceneObject* o : {parts.root, parts.rig}) o->setActive(false);

    SceneObject& area = SceneObject::create("Paddock Area");
    auto& driver = area.addComponent<PaddockArea>();
    driver.journal = &journal;
    driver.wolfObject = parts.root;
    driver.rig = parts.rig;
    driver.rider = parts.rider;
    driver.wolf = parts.wolf;
    driver.callSpot = &spot.transform();
}

// Does nothing unless buildPaddockArea has run, since the area is found by its type.
void addPaddockDriver(SceneObject& player, DemoPilot& pilot) {
    auto* area = engine::findObjectOfType<PaddockArea>();
    if (!area) return;
    area->pilot = &pilot;
    area->player = &player;
    // The caller sits on the rider: the mount's distance is the player's. A called wolf that
    // is too far to come is put on the ground under the call spot.
    auto& caller = player.addComponent<AIMountManager>();
    caller.playerTransform = &player.transform();
    caller.teleportAIMountTargetTransform = area->callSpot;
    // The call spot is 1.5 m up, so 3 m downwards reaches to 1.5 m below zero, with the lane's
    // ground well within it.
    caller.raycastDistance = 3;
    // The two bits are set and then inverted: the ray considers all layers but vehicles and
    // trigger volumes, and so finds the ground and not one of those.
    caller.layerToTeleportRaycast = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));
    area->caller = &caller;
    // The group and action names must be the same in both calls, as they tie the key to
    // callCurrentMount. Reacting to the key going down gives one call for each press.
    if (auto* router = player.getComponent<playerInputManager>()) {
        addLevelKeyGroup(*router, "Paddock", {{"Call Mount", kCallKey}},
                         {{"Call Mount", 0, inputManager::buttonType::getKeyDown}});
        router->bindInputHandler("Paddock", "Call Mount", caller, "callCurrentMount");
    }
}

// The first run ends at x -2.5, in line with the lane's foot, so the second leg is a straight 6 m
// north from z -2.5 to 3.5. toLaneFoot waits for the player at that same point.
std::vector<DemoPilot::Step> paddockAreaSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kPaddockStart, "run west along the strip to the lane",
                      Vector3(-2.5f, 0, -2.5f), true, 0.6f),
        S::walkToStep(kPaddockStart + 0.1f, "walk north to the lane's foot", kLaneFoot, false,
                      0.4f),
    };
}

}  // namespace content
