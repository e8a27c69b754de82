/*
 * Builds a small course south of the strip and plays a timed show on it through the player's own
 * input. buildCharacterBodyArea() sets up the ramp, stairs, look post, bandit, trap and crate
 * room, and leaves references to what the show needs in the static record behind built().
 * addCharacterBodyDriver() puts the body components and a CharacterBodyArea on the player. From
 * then on update() runs one phase function per frame: a phase queues a walk on the pilot, waits
 * until the player arrives or a time has passed, notes the result in the journal and enters the
 * next phase. The build has to come before the show starts, because the phases look up the bandit,
 * trap, room and crates through built() when they need them.
 */
#include "content/levels/outskirts/demoCharacterBody.h"

#include <cmath>
#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/areaDriver.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKFootSystem.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/headTrack.h"
#include "src/character/body/headTrackTarget.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/character/characterPropertiesSystem.h"
#include "src/character/controller/characterSlowDownVelocity.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/zeroGravityRoomSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/states/freezeCharacterState.h"
#include "src/character/states/playerStatesManager.h"
#include "src/character/states/quickPlayerModeChangeSystem.h"
#include "src/character/states/setCharacterAffectedState.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"

namespace content {
namespace {

using engine::HumanBodyBones;
using engine::KeyCode;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The ramp rises 15 degrees toward the south; the stairs rise toward the east.
constexpr float kRampAngle = 15;
const Vector3 kRampFoot{3, 0, -7.5f};
// The target lies at ground level although the ramp's surface is about 0.59 m high here (2.2 m in
// from z -8, times tan 15°). That does no harm, because arrived() ignores height.
const Vector3 kOnRamp{3, 0, -10.2f};
// Four steps of this size climb 0.6 m over 1.6 m, from x 7.0 to x 8.6.
constexpr float kStepRise = 0.15f, kStepRun = 0.4f;
constexpr float kStairsWest = 7.0f;
constexpr float kStairsZ = -9.5f;
// Across the first step edge, facing north: the right foot (east) on the step, the left below.
const Vector3 kOnStairEdge{kStairsWest + 0.02f, 0, kStairsZ};
// Shares its x with kOnStairEdge and lies 0.9 m north of the steps, which begin at z -8.5. The
// last leg therefore runs straight south along the edge and does not cross the steps at an angle.
const Vector3 kAboveStairEdge{kStairsWest + 0.02f, 0, -7.6f};
const Vector3 kLookPost{kStairsWest - 1.2f, 1.6f, -11.5f};
const Vector3 kBanditAt{12, 0, -9};
const Vector3 kNearBandit{10.5f, 0, -7.5f};
const Vector3 kRoomCentre{12, 0, -15};
const Vector3 kBackOnStrip{8, 0, -2.5f};

// Names the mode both in the list filled by addCharacterBodyDriver() and in the request update()
// makes, so the two cannot drift apart.
constexpr const char* kSneakMode = "Seeker";
constexpr const char* kSeekerPower = "Seeker Orb";

// What the builder hands to the show. The phases test each reference before using it, so a missing
// bandit or room shortens the show and does not stop it.
struct BuiltArea {
    Ref<playerController> bandit;
    Ref<zeroGravityRoomSystem> room;
    Ref<setCharacterAffectedState> trap;
    std::vector<Ref<SceneObject>> crates;
};

// Created on first use and kept for the life of the program, so it outlasts a level;
// buildCharacterBodyArea() has to reset it.
BuiltArea& built() {
    static BuiltArea area;
    return area;
}

// Sits on the player's own object, so transform() here is the player's position.
class CharacterBodyArea : public engine::Behaviour {
  public:
    // A plain pointer to the caller's list, which has to outlive this component; note() only
    // guards against null.
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<IKFootSystem> feet;
    Ref<headTrack> head;
    Ref<upperBodyRotationSystem> upperBody;
    Ref<quickPlayerModeChangeSystem> quick;
    Ref<playerStatesManager> states;
    Ref<playerInputManager> router;

    // The order matters: the phase is recorded before any early return, and the test for a motor
    // comes before the phases, some of which use it unchecked.
    void update() override {
        progress.keep(phase);
        // Played by hand the script does not run: what the area built stands for the player.
        if (AreaDriver::playedByHand()) return;
        const float now = levelTime();
        if (now < kCharacterBodyStart || phase == Phase::done || !motor) return;
        // Read outside the phases, so the key works throughout the window until the show is done,
        // whichever phase is running.
        if (quick && engine::Input::getKeyDown(kQuickModeKey)) quick->inputActivateMode(kSneakMode);
        // Four seconds before the end, at 496, the show is cut short wherever it stands. goBack()
        // sets the phase to returning, so this fires once and the lookup below already picks
        // returning() in the same frame.
        if (now > kCharacterBodyEnd - 4 && phase < Phase::returning) goBack("out of time");
        // Indexed by the value of Phase, so both lists must keep the same order: Phase::toRamp is
        // 2 and picks the third entry. A phase added to one list only would shift every later one.
        static constexpr PhaseStep steps[] = {
            &CharacterBodyArea::starting,    &CharacterBodyArea::toRampFoot,
            &CharacterBodyArea::toRamp,      &CharacterBodyArea::toStairsTop,
            &CharacterBodyArea::toStairs,    &CharacterBodyArea::quickMode,
            &CharacterBodyArea::toBandit,    &CharacterBodyArea::frozen,
            &CharacterBodyArea::knockedDown, &CharacterBodyArea::returning,
            &CharacterBodyArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
    };
    using PhaseStep = void (CharacterBodyArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame&) {
        note("the player carries foot IK, the head look and the aim bend");
        if (BuiltArea& a = built(); a.room) {
            a.room->setZeroGravityStateOnRoom();
            // Without gravity a resting crate would simply stay put, so each gets a push upward of
            // 0.6 m/s once the room has been switched over.
            for (const Ref<SceneObject>& crate : a.crates)
                if (auto* body = crate ? crate->getComponent<engine::Rigidbody>() : nullptr)
                    body->setVelocity({0, 0.6f, 0});
            note("the room's gravity is off: its crates float");
        }
        walk("walk to the foot of the ramp", kRampFoot);
        enter(Phase::toRampFoot);
    }

    void toRampFoot(const Frame&) {
        if (arrived(kRampFoot)) {
            walk("walk up the ramp", kOnRamp);
            enter(Phase::toRamp);
        }
    }

    void toRamp(const Frame& f) {
        if (arrived(kOnRamp)) {
            // The hold starts on the first frame he is in place, not when the phase begins, so a
            // slow walk does not eat into the 2.5 seconds.
            if (holdFrom < 0) holdFrom = f.now;
            if (f.now > holdFrom + 2.5f) {
                noteFeet("on the ramp");
                // toStairs() uses the same field. Left at its old value, it would make the hold on
                // the stairs count from the ramp and end at once.
                holdFrom = -1;
                walk("walk down to the stairs", kAboveStairEdge);
                enter(Phase::toStairsTop);
            }
        }
    }

    void toStairsTop(const Frame&) {
        if (arrived(kAboveStairEdge)) {
            walk("walk south along the stairs' edge", kOnStairEdge);
            enter(Phase::toStairs);
        }
    }

    void toStairs(const Frame& f) {
        // The stand lasts 4.5 seconds: three looking down at the feet and one and a half at the
        // post. The head weight is noted at the end, when the view has had that time to turn.
        if (arrived(kOnStairEdge)) {
            if (holdFrom < 0) holdFrom = f.now;
            // The view turns down onto the feet on the stair edge, then on to the post.
            look(f.now < holdFrom + 3 ? kOnStairEdge + Vector3(0, 0.1f, -0.6f) : kLookPost);
            if (f.now > holdFrom + 4.5f) {
                letGoOfLook();
                noteFeet("across the stair edge");
                if (head)
                    note(format("the head looks at the post with weight %.2f",
                                head->currentHeadWeight));
                holdFrom = -1;
                tap(kQuickModeKey);
                enter(Phase::quickMode);
            }
        }
    }

    void quickMode(const Frame&) {
        // Waits until release() has nothing more to report, so the current power is read after the
        // key tap has run its course and update() could answer it.
        if (release(kQuickModeKey)) return;
        if (quick) {
            otherPowers* powers = motor->sceneObject().getComponent<otherPowers>();
            const otherPowers::Powers* power = powers ? powers->getCurrentPower() : nullptr;
            note("quick mode " + quick->currentModeName + ": current power " +
                 (power ? power->Name : std::string("none")));
        }
        walk("walk up to the bandit", kNearBandit);
        enter(Phase::toBandit);
    }

    void toBandit(const Frame&) {
        if (arrived(kNearBandit)) {
            BuiltArea& a = built();
            // The two effects take different routes: the slow goes through the trap, the freeze
            // straight to his status system by name. If either reference is gone, nothing is noted
            // but the show still moves on.
            if (a.trap && a.bandit) {
                // The trap slows him (a timed effect), then a freeze holds him.
                a.trap->checkObjectDetected(&a.bandit->sceneObject());
                note(format("the trap slows the bandit: animator speed %.2f",
                            a.bandit->animSpeedMultiplier));
                if (characterPropertiesSystem* p = properties(*a.bandit))
                    p->activateStateAffected("Freeze");
                note(format("the freeze holds the bandit: animator speed %.2f",
                            a.bandit->animSpeedMultiplier) +
                     (a.bandit->canMoveAI ? ", still moving" : ", movement stopped"));
            }
            enter(Phase::frozen);
        }
    }

    void frozen(const Frame& f) {
        // The view turns to the floating crates while the freeze lasts. The two seconds count from
        // enter(), which toBandit() called right after freezing him.
        look(kRoomCentre + Vector3(0, 1.5f, 0));
        // Two seconds leave the shove time to rest and get up whichever side it lies on.
        if (f.now > since + 2) {
            letGoOfLook();
            BuiltArea& a = built();
            if (a.bandit) {
                if (auto* registry =
                        a.bandit->sceneObject().getComponent<playerComponentsManager>())
                    if (characterPropertiesSystem* p = registry->getCharacterPropertiesSystem())
                        p->deactivateStateAffected("Freeze");
                note(
                    format("the bandit thaws: animator speed %.2f", a.bandit->animSpeedMultiplier));
            }
            noteCrates();
            knockDown();
        }
    }

    void knockedDown(const Frame&) { watchGetUp(); }

    void returning(const Frame&) {
        if (arrived(kBackOnStrip)) {
            removeBody();
            note(format("back on the strip at x %.1f", transform().position().x));
            enter(Phase::done);
        }
    }

    void done(const Frame&) {}

    // The order carries meaning: update() indexes its table with it and compares with returning to
    // tell whether the way back has begun. Phases of the show proper belong before returning.
    enum class Phase {
        starting,
        toRampFoot,
        toRamp,
        toStairsTop,
        toStairs,
        quickMode,
        toBandit,
        frozen,
        knockedDown,
        returning,
        done
    };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoCharacterBody"};
    // Level time at which the current phase was entered; enter() is the one place that sets it.
    float since = 0;
    // Level time at which the current stand began, or -1 while he is not standing for a hold.
    float holdFrom = -1;
    HeldKey held;
    std::string getUpSide;

    // Gives null when the character has no component registry or the registry has no status
    // system, so callers must test the result.
    static characterPropertiesSystem* properties(playerController& character) {
        auto* registry = character.sceneObject().getComponent<playerComponentsManager>();
        return registry ? registry->getCharacterPropertiesSystem() : nullptr;
    }
    void look(Vector3 at) {
        if (router && motor && motor->mainCameraTransform)
            steerLookToward(*router, *motor->mainCameraTransform, at);
    }
    void letGoOfLook() {
        if (router) releaseLook(*router);
    }
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "body: " + what);
    }
    // The pilot's stop radius of 0.15 m is tighter than the 0.25 m arrived() accepts. Widening it
    // past that could leave him stopped just outside the test, with the phase waiting until time
    // runs out.
    void walk(const char* what, Vector3 to) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, to, false, 0.15f)});
    }
    // Compares on the ground plane only, as the targets have y 0 while he may stand higher. At
    // (3.1, 0.6, -10.1) he is 0.14 m from kOnRamp and counts as arrived.
    bool arrived(Vector3 to) const {
        Vector3 at = transform().position();
        at.y = to.y = 0;
        return Vector3::distance(at, to) < 0.25f;
    }
    void tap(KeyCode key) { held.tap(key); }
    bool release(KeyCode key) { return held.release(key); }
    void noteFeet(const char* where) {
        const IKFootSystem* f = feet.get();
        // There is no foot component when the player has no IK hub; then nothing is noted. Entry 0
        // is the left leg and entry 1 the right, as addCharacterBodyDriver() fills them.
        if (!f || f->legInfoList.size() < 2) return;
        const IKFootSystem::legInfo& l = f->legInfoList[0];
        const IKFootSystem::legInfo& r = f->legInfoList[1];
        note(std::string(where) + format(": foot weights %.2f", l.IKWeight) +
             format(" and %.2f", r.IKWeight) + format(", surfaces %.2f", l.surfacePoint.y) +
             format(" and %.2f m,", r.surfacePoint.y) +
             format(" hips down %.2f m", f->currentHipsOffset));
    }
    void noteCrates() {
        // Heights are those of the crates' centres, so one resting on the floor reads 0.30. With
        // no crates left the note says 0.00.
        float highest = 0;
        for (const Ref<SceneObject>& crate : built().crates)
            if (crate) highest = std::max(highest, crate->transform().position().y);
        note(format("the highest floating crate at %.2f m", highest));
    }
    // A shove from the thawed bandit's side puts the player's body into its ragdoll; it lies
    // until it rests, then gets up by the side it lies on.
    void knockDown() {
        ragdollActivator* body = ragdoll();
        if (!body) {
            goBack("shown");
            return;
        }
        // North is +z, so this pushes him mainly north, a little west and up: normalized, about
        // (-0.27, 0.36, 0.89). The bandit stands to his south-east, so it sends him away from the
        // bandit.
        body->pushFullCharacter(Vector3(-0.3f, 0.4f, 1).normalized());
        note("a shove knocks the player down");
        getUpSide.clear();
        enter(Phase::knockedDown);
    }
    void watchGetUp() {
        ragdollActivator* body = ragdoll();
        if (!body) {
            goBack("shown");
            return;
        }
        // The side is taken from the first frame that shows one of the two animator flags and then
        // kept, so it is still known when the note is written. If neither was seen, the note says
        // "the ground".
        if (getUpSide.empty())
            if (engine::Animator* animator = body->mainAnimator.get()) {
                if (animator->getBool(body->getUpFromBellyAnimatorName)) getUpSide = "belly";
                if (animator->getBool(body->getUpFromBackAnimatorName)) getUpSide = "back";
            }
        // He counts as down until the ragdoll is back to animated and he may move again. The motor
        // needs no test here, because ragdoll() returns null without one.
        const bool down =
            body->currentState != ragdollActivator::ragdollState::animated || !motor->canMove;
        // The one-second margin keeps a reading taken right after the shove from passing for
        // having got up.
        if (!down && levelTime() > since + 1) {
            note("the player got up from " +
                 (getUpSide.empty() ? std::string("the ground") : "its " + getUpSide));
            goBack("shown");
        }
    }
    ragdollActivator* ragdoll() const {
        return motor ? motor->sceneObject().getComponent<ragdollActivator>() : nullptr;
    }
    // The common way out, for a finished show as well as one out of time. It can interrupt any
    // earlier phase, so it lets go of both the look and a key that may still be held.
    void goBack(const char* why) {
        note(why);
        letGoOfLook();
        held.releaseAny();
        walk("walk back to the strip", kBackOnStrip);
        enter(Phase::returning);
    }
    // The levels after this one do not expect these components on the player.
    void removeBody() {
        // The components are switched off, not destroyed, so references to them elsewhere stay
        // valid. Any of the three may be null if the driver was set up without an IK hub.
        for (engine::Behaviour* b : {static_cast<engine::Behaviour*>(feet.get()),
                                     static_cast<engine::Behaviour*>(head.get()),
                                     static_cast<engine::Behaviour*>(upperBody.get())})
            if (b) b->setEnabled(false);
        if (upperBody) upperBody->enableOrDisableIKUpperBody(false);
    }
};

// Each step is a solid block from the ground up, so its centre lies at half its height. Index 0 is
// 0.15 m high at x 7.0 to 7.4, index 3 is 0.6 m high at x 8.2 to 8.6.
SceneObject& step(const char* name, int index) {
    const float height = kStepRise * static_cast<float>(index + 1);
    return box(name,
               Vector3(kStairsWest + kStepRun * (static_cast<float>(index) + 0.5f), height * 0.5f,
                       kStairsZ),
               Vector3(kStepRun, height, 2));
}

}  // namespace

void buildCharacterBodyArea(std::vector<std::string>& journal) {
    BuiltArea& area = built();
    // Clears what an earlier build left behind; otherwise the new crates would be added to the old
    // list.
    area = BuiltArea{};
    // A 15 degree ramp rising south from z -8.
    const Quaternion tilt = Quaternion::euler(kRampAngle, 0, 0);
    const float length = 6;
    // The box is placed by its centre, so half its length is projected onto each axis: y = 0.259 *
    // 3 - 0.05 = 0.73 and z = -8 - 0.966 * 3 = -10.9. The 0.05 is half the thickness and brings
    // the top surface, not the middle, down to the ground at z -8.
    const float rad = kRampAngle * 3.14159265f / 180;
    box("Body Ramp",
        Vector3(kRampFoot.x, std::sin(rad) * length * 0.5f - 0.05f,
                -8 - std::cos(rad) * length * 0.5f),
        Vector3(2.5f, 0.1f, length), tilt);
    for (int i = 0; i < 4; ++i) step("Body Stair", i);

    // The look post by the stairs: a character entering its trigger turns its head to it.
    SceneObject& post =
        box("Look Post", kLookPost - Vector3(0, 0.8f, 0), Vector3(0.2f, 1.6f, 0.2f));
    SceneObject& lookZone = SceneObject::create("Look Post Zone");
    lookZone.transform().setPosition(kLookPost);
    // Centred on the post, the trigger covers x 2.8 to 8.8 and z -14.5 to -8.5, which takes in the
    // stand on the stair edge at (7.02, -9.5).
    auto& zone = lookZone.addComponent<engine::BoxCollider>(Vector3(6, 3, 6));
    zone.setIsTrigger(true);
    auto& target = lookZone.addComponent<headTrackTarget>();
    target.tagsToLocate = {"Player"};
    target.targetToLook = &post.transform();
    // The post's transform is its centre at 0.8 m; the same amount again leads to its top at 1.6
    // m, the height of kLookPost.
    target.positionOffset = Vector3(0, 0.8f, 0);
    target.minDistanceToLook = 5;

    // A bandit standing guard, asleep; the trap freezes him through his status effects.
    aiCharacterParts bandit = buildAICharacter("Frozen Bandit", "Bandits", 1, kBanditAt, 200);
    if (bandit.core) bandit.core->setEnabled(false);
    if (SceneObject* body = bandit.body) {
        auto& properties = body->addComponent<characterPropertiesSystem>();
        auto& freeze = body->addComponent<freezeCharacterState>();
        // The state names are the link between the parts: "Freeze" is what the phases switch on
        // and off, "Slow" is what the trap asks for. A name changed here has to change there too.
        freeze.stateAffectedName = "Freeze";
        freeze.mainPlayerController = body->getComponent<playerController>();
        auto& slow = body->addComponent<characterSlowDownVelocity>();
        slow.stateAffectedName = "Slow";
        slow.mainPlayerController = freeze.mainPlayerController;
        properties.characterStateAffectedInfoList = {&slow, &freeze};
        // The show finds the status system through this registry, see properties(). Without the
        // entry the freeze could not be reached that way.
        if (auto* registry = body->getComponent<playerComponentsManager>())
            registry->mainCharacterPropertiesSystem = &properties;
        area.bandit = body->getComponent<playerController>();
    }
    // A save keeps where he stands, his health and rounds.
    if (bandit.life) makeCharacterPersistent(*bandit.life);
    SceneObject& trapObject = SceneObject::create("Freeze Trap");
    trapObject.transform().setPosition(kNearBandit);
    // No collider is added to the trap's object here; toBandit() hands it the bandit directly.
    auto& trap = trapObject.addComponent<setCharacterAffectedState>();
    trap.characterStateAffectedName = "Slow";
    trap.stateDuration = 2;
    trap.stateAmount = 0.3f;
    area.trap = &trap;

    // The zero-gravity room: a 4 m square prism with three crates.
    SceneObject& roomObject = SceneObject::create("Zero Gravity Room");
    roomObject.transform().setPosition(kRoomCentre);
    auto& room = roomObject.addComponent<zeroGravityRoomSystem>();
    // The corners go round the square in order, x 10 to 14 and z -17 to -13. Swapping two
    // neighbours would make the outline cross itself.
    for (Vector3 corner :
         {Vector3(-2, 0, -2), Vector3(2, 0, -2), Vector3(2, 0, 2), Vector3(-2, 0, 2)}) {
        SceneObject& p = SceneObject::create("Room Corner", &roomObject.transform());
        p.transform().setPosition(kRoomCentre + corner);
        room.roomPointsList.push_back(&p.transform());
    }
    SceneObject& low = SceneObject::create("Room Lowest", &roomObject.transform());
    // Half a metre below the floor, so crates resting on it lie clearly above the lower limit. The
    // upper limit at 4 m matches the underside of the roof.
    low.transform().setPosition(kRoomCentre - Vector3(0, 0.5f, 0));
    SceneObject& high = SceneObject::create("Room Highest", &roomObject.transform());
    high.transform().setPosition(kRoomCentre + Vector3(0, 4, 0));
    room.lowestPointPosition = &low.transform();
    room.highestPointPoisition = &high.transform();
    room.roomHasRegularGravity = true;
    room.charactersAffectedByGravity = false;
    for (int i = 0; i < 3; ++i) {
        SceneObject& crate = SceneObject::create("Floating Crate");
        // At 0.3 m, half its size, each crate rests on the floor. The three stand in a slanting
        // row at x 10.8, 12 and 13.2, with z -15, -14.6 and -14.2, so none overlap.
        crate.transform().setPosition(kRoomCentre + Vector3(-1.2f + 1.2f * i, 0.3f, 0.4f * i));
        crate.addComponent<engine::BoxCollider>(Vector3(0.6f, 0.6f, 0.6f));
        crate.addComponent<engine::Rigidbody>();
        // Kept twice: the room's own list is for its gravity, the area's list lets the show push
        // the crates and measure them.
        room.objectsInsideList.push_back(&crate);
        area.crates.push_back(&crate);
        makeLooseObjectPersistent(crate, "floating crate " + std::to_string(i + 1));
    }
    area.room = &room;
    // The room's gravity switched off stays off in a level built from a later save, its crates
    // floating where they were.
    engine::Ref<zeroGravityRoomSystem> roomRef(&room);
    // The callbacks hold a Ref and test it, since they may be called after the room is gone. Only
    // a saved "yes" has to act, because the room is built with regular gravity.
    makeLevelObjectPersistent(
        roomObject, "zero gravity room",
        {yesNoStat(
            "Zero Gravity", [roomRef] { return roomRef && roomRef->roomHasZeroGravity; },
            [roomRef](bool zero) {
                if (roomRef && zero) roomRef->setZeroGravityStateOnRoom();
            })});
    // Walls low enough to see over, so the floating crates stay in the room.
    box("Room Wall", kRoomCentre + Vector3(0, 0.3f, 2.1f), Vector3(4.4f, 0.6f, 0.2f));
    // Walls are 0.2 m thick and centred 2.1 m out, so their inner faces lie at 2.0 m, right on the
    // room's outline.
    box("Room Wall", kRoomCentre + Vector3(0, 0.3f, -2.1f), Vector3(4.4f, 0.6f, 0.2f));
    box("Room Wall", kRoomCentre + Vector3(2.1f, 0.3f, 0), Vector3(0.2f, 0.6f, 4.4f));
    box("Room Wall", kRoomCentre + Vector3(-2.1f, 0.3f, 0), Vector3(0.2f, 0.6f, 4.4f));
    box("Room Roof", kRoomCentre + Vector3(0, 4.1f, 0), Vector3(4.4f, 0.2f, 4.4f));
    for (Vector3 corner : {Vector3(-2.1f, 0, -2.1f), Vector3(2.1f, 0, -2.1f),
                           Vector3(2.1f, 0, 2.1f), Vector3(-2.1f, 0, 2.1f)})
        box("Room Pillar", kRoomCentre + corner + Vector3(0, 2, 0), Vector3(0.2f, 4, 0.2f));
    journal.push_back(
        "Character body area built: a ramp, stairs, a look post, a bandit to freeze and a "
        "zero-gravity room with three crates");
}

// The player must already carry its controller, input manager, animator and IK hub, as they are
// looked up here once and not again.
void addCharacterBodyDriver(SceneObject& player, DemoPilot& pilot,
                            std::vector<std::string>& journal) {
    auto& driver = player.addComponent<CharacterBodyArea>();
    driver.journal = &journal;
    driver.pilot = &pilot;
    driver.motor = player.getComponent<playerController>();
    driver.router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    engine::Animator* anim = player.getComponent<engine::Animator>();
    playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr;
    driver.states = registry ? registry->getPlayerStatesManager() : nullptr;

    // The IK hub with its foot and head clients, served from the hub's first frame.
    IKSystem* hub = player.getComponent<IKSystem>();
    // Without a hub the driver stays on the player and still plays the walks, but has no feet,
    // head, aim bend or quick mode; the phases test for those.
    if (!hub) return;
    auto& feet = player.addComponent<IKFootSystem>();
    // All layers but the player's own, so the feet do not find his own colliders as ground. On
    // layer 8, for example, 1 << 8 is 256 and just that bit is cleared.
    feet.layerMask = ~(1 << player.layer());
    auto bone = [anim](HumanBodyBones b) { return anim ? anim->getBoneTransform(b) : nullptr; };
    IKFootSystem::legInfo left, right;
    left.Name = "Left Leg";
    left.IKGoal = engine::AvatarIKGoal::LeftFoot;
    right.Name = "Right Leg";
    right.IKGoal = engine::AvatarIKGoal::RightFoot;
    feet.legInfoList = {left, right};
    // The hips come first, then each pair with the right side before the left, the reverse of the
    // list above. All are transforms, so a swapped pair would still compile.
    feet.setLegsInfo(bone(HumanBodyBones::Hips), bone(HumanBodyBones::RightLowerLeg),
                     bone(HumanBodyBones::LeftLowerLeg), bone(HumanBodyBones::RightFoot),
                     bone(HumanBodyBones::LeftFoot), bone(HumanBodyBones::RightToes),
                     bone(HumanBodyBones::LeftToes));
    auto& head = player.addComponent<headTrack>();
    head.playerCameraManager = camera;
    hub->IKFootSystemComponent = &feet;
    hub->headTrackIKComponent = &head;
    if (registry) {
        registry->mainIKSystem = hub;
        registry->mainHeadTrack = &head;
    }
    driver.feet = &feet;
    driver.head = &head;

    // The aim bend: the chest follows a point ahead of the camera rig's pivot.
    auto& upper = player.addComponent<upperBodyRotationSystem>();
    upper.spineTransform = bone(HumanBodyBones::Spine);
    upper.chestTransform = bone(HumanBodyBones::Chest);
    if (camera)
        if (engine::Transform* pivot = camera->getPivotCameraTransform()) {
            // As a child of the camera pivot, 10 m along its forward axis, the target swings with
            // the view and needs no update of its own.
            SceneObject& aim = SceneObject::create("Upper Body Aim Target", pivot);
            aim.transform().setLocalPosition({0, 0, 10});
            upper.objectToFollow = &aim.transform();
        }
    upper.enableOrDisableIKUpperBody(true);
    driver.upperBody = &upper;

    // The quick mode: one key selects the seeker power.
    auto& quick = player.addComponent<quickPlayerModeChangeSystem>();
    quickPlayerModeChangeSystem::quickModeInfo sneak;
    sneak.quickModeName = kSneakMode;
    sneak.modeIsPower = true;
    sneak.setNewPower = true;
    sneak.powerNameToUse = kSeekerPower;
    quick.quickModeInfoList = {sneak};
    driver.quick = &quick;
}

}  // namespace content
