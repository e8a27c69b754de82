#include "content/levels/outskirts/demoHookSwing.h"

#include <cmath>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/areaDriver.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/physics/springJoint.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/navigation/AIWayPointPatrol.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"
#include "src/powers/timeControl/timeBullet.h"
#include "src/save/sceneElements/elementOnScene.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kGroup = "Hook Swing";
// The show runs east to west along z -17, south-west of the strip and clear of the other areas:
// a 15 degree ramp up to the near platform (top 1 m), a 6 m gap, the far platform.
constexpr float kLineZ = -17;
constexpr float kRampAngle = 15;
constexpr float kRampLength = 4;
constexpr float kRampFootX = -2;
constexpr float kTop = 1;
constexpr float kNearEastX = -5.86f, kNearWestX = -9;
constexpr float kFarEastX = -15, kFarWestX = -18;
const Vector3 kBeam{-12, 7, kLineZ};
const Vector3 kBeamSize{0.4f, 0.4f, 3};
const Vector3 kRampFoot{kRampFootX + 0.8f, 0, kLineZ};
const Vector3 kNearEdge{kNearWestX + 0.35f, kTop, kLineZ};
const Vector3 kFarLanding{kFarEastX - 1.5f, kTop, kLineZ};
// Off the far platform's west side, then south to watch the bandits' patrol.
const Vector3 kOffFar{kFarWestX - 1.2f, 0, kLineZ};
const Vector3 kWatchSpot{-20, 0, -21};
// Each bandit walks a line of its own (the second one the other way), so they never meet.
const Vector3 kPatrol[] = {Vector3(-22, 0, -24), Vector3(-6, 0, -24)};
constexpr float kSecondLineOffset = -2.5f;
const Vector3 kBackOnStrip{-3.5f, 0, -2.5f};

struct BuiltArea {
    std::vector<Ref<SceneObject>> structures;
    Ref<AIWayPointPatrol> patrol[2];
};

BuiltArea& built() {
    static BuiltArea area;
    return area;
}

// Plays the show through the input layer: the pilot's walks, the look, the stick and the keys.
class HookSwingArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<grapplingHookSystem> hook;
    Ref<timeBullet> clock;
    Ref<engine::Rigidbody> swingBody;
    Ref<engine::SpringJoint> swingJoint;
    Ref<engine::SphereCollider> swingCollider;

    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "hook swing: " + what);
    }

    void fixedUpdate() override { followWalk(); }
    AreaSetOutByHand byHand;
    bool resumeChecked = false;
    void update() override {
        progress.keep(phase);
        if (byHand.played([&] { showArea(true); })) return;
        // A level built from a save made in the window sets the bandits out at once, where
        // the save had them on their round.
        if (!resumeChecked && hook) {
            resumeChecked = true;
            const float resumed = LevelClock::resumedAt();
            if (resumed >= kHookSwingStart && resumed < kHookSwingEnd) {
                showArea(true);
                // Saved once the area had taken them away: they stay away.
                const SceneObject* first = bandits.empty() ? nullptr : bandits.front().get();
                const auto* kept = first ? first->getComponent<elementOnScene>() : nullptr;
                if (kept && !loadHoldsStateOf(*kept)) showArea(false);
            }
        }
        const float now = levelTime();
        // Past the window the bandits walk no more, whether or not the player got back.
        if (now >= kHookSwingEnd && !bandits.empty() && hook) showArea(false);
        if (now < kHookSwingStart || phase == Phase::done || !motor || !router || !hook) return;
        const Vector3 at = transform().position();
        if (now > kHookSwingEnd - 4 && phase < Phase::walkingBack) {
            note("out of time");
            letGo();
            walkBack();
        }
        // While watching, the view follows the bandits' patrol.
        if (turnToBandits)
            steerLookToward(
                *router, *motor->mainCameraTransform,
                (kPatrol[0] + kPatrol[1]) * 0.5f + Vector3(0, 1, kSecondLineOffset * 0.5f));
        static constexpr PhaseStep steps[] = {
            &HookSwingArea::starting, &HookSwingArea::toEdge,      &HookSwingArea::aiming,
            &HookSwingArea::throwing, &HookSwingArea::swinging,    &HookSwingArea::jumpingOff,
            &HookSwingArea::toWatch,  &HookSwingArea::watching,    &HookSwingArea::slowing,
            &HookSwingArea::resumed,  &HookSwingArea::walkingBack, &HookSwingArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, at});
    }

    // The player's hook swings on a rope only in this window.
    void enableSwing(bool state) {
        hook->setEnabled(state);
        hook->useSwingForcesActive = state;
        // The throw plays a short animation and finds the beam first; an attached hook is then
        // let go by the first jump off (after a plain throw the first request only arms it).
        hook->useAnimationToThrowHook = hook->checkIfSurfaceDetectedBeforeAnimation = state;
        hook->mainSwingRigidbody = state ? swingBody.get() : nullptr;
        hook->swingJoint = state ? swingJoint.get() : nullptr;
        hook->mainSwingCollider = state ? swingCollider.get() : nullptr;
    }

  private:
    using Frame = PhaseFrame;
    using PhaseStep = void (HookSwingArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void starting(const Frame&) {
        showArea(true);
        // Along the open strip first: the body show's ramp and stairs lie south of it,
        // between the strip's east end and the ramp.
        walk("run west along the strip", Vector3(kRampFoot.x, 0, -2.5f), 0.4f, true);
        walk("run to the foot of the ramp", kRampFoot, 0.3f, true);
        walk("walk up the ramp to the near platform's edge", kNearEdge, 0.15f);
        enter(Phase::toEdge);
    }

    void toEdge(const Frame& f) {
        if (arrived(kNearEdge) && f.at.y > kTop - 0.1f) {
            note(format("on the near platform at height %.1f", f.at.y));
            enter(Phase::aiming);
        }
    }

    void aiming(const Frame& f) {
        const Vector3 target = kBeam - Vector3(0, kBeamSize.y * 0.5f, 0);
        const bool onAim = steerLookToward(*router, *motor->mainCameraTransform, target);
        if (onAim || f.now > since + 3) {
            releaseLook(*router);
            tap(KeyCode::Keypad7);
            enter(Phase::throwing);
        }
    }

    void throwing(const Frame& f) {
        if (release(KeyCode::Keypad7)) return;
        if (hook->throwAnimationInProcess) return;
        if (hook->grapplingHookActive) {
            note(format("hook caught the beam %.1f m up",
                        hook->grapplingHookTipTransform->position().y));
            lowest = f.at.y;
            enter(Phase::swinging);
        } else {
            note("the hook found nothing");
            walkBack();
        }
    }

    void swinging(const Frame& f) {
        // The stick pushes the swing west, across the gap, toward the far landing; the
        // view comes down from the beam to look across.
        steerLookToward(*router, *motor->mainCameraTransform,
                        Vector3(kFarWestX - 6, kTop + 0.5f, kLineZ));
        stickToward(*router, *motor, f.at, Vector3(kFarLanding.x - 3, f.at.y, kLineZ));
        if (f.at.x < kNearWestX && f.at.x > kFarEastX) lowest = std::min(lowest, f.at.y);
        // Off f.at the far side's top of the swing, or once over the far platform.
        if (f.at.x < kFarEastX - 0.8f ||
            (f.at.x < kFarEastX + 1.2f && swingBody && swingBody->velocity().x > -0.5f)) {
            router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0;
            tap(KeyCode::Keypad8);
            note(format("swung across the gap, lowest at height %.1f", lowest) +
                 format(", jumping off at x %.1f", f.at.x));
            enter(Phase::jumpingOff);
        } else if (!hook->grapplingHookActive || f.now > since + 8) {
            router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0;
            note(format("the swing ended at x %.1f", f.at.x));
            if (hook->grapplingHookActive) hook->removeHook();
            enter(Phase::jumpingOff);
        }
    }

    void jumpingOff(const Frame& f) {
        if (f.now > since + 0.2f) releaseLook(*router);
        if (release(KeyCode::Keypad8)) return;
        if (!hook->grapplingHookActive && motor->isPlayerOnGround() && f.now > since + 0.3f) {
            const bool onFar = f.at.x < kFarEastX && f.at.x > kFarWestX && f.at.y > kTop - 0.1f;
            note(format("landed at height %.1f", f.at.y) +
                 (onFar ? " on the far platform" : " short of the far platform"));
            walk("walk off the far platform's west side", kOffFar);
            walk("run south to watch the bandits", kWatchSpot, 0.3f, true);
            enter(Phase::toWatch);
        }
    }

    void toWatch(const Frame&) {
        if (arrived(kWatchSpot)) {
            turnToBandits = true;
            sample();
            enter(Phase::watching);
        }
    }

    void watching(const Frame& f) {
        // One real second of the bandits' walk f.at normal time, then bullet time.
        if (engine::Time::unscaledTime() < sampleFrom + 1) return;
        note(format("bandits walk %.2f m in a second", walked()));
        tap(KeyCode::Keypad9);
        enter(Phase::slowing);
    }

    void slowing(const Frame&) {
        if (release(KeyCode::Keypad9)) {
            note(format("bullet time: time scale %.2f", engine::Time::timeScale()));
            sample();
            return;
        }
        if (engine::Time::unscaledTime() < sampleFrom + 1) return;
        note(format("in bullet time the bandits walk %.2f m in a second", walked()));
        tap(KeyCode::Keypad9);
        enter(Phase::resumed);
    }

    void resumed(const Frame&) {
        if (release(KeyCode::Keypad9)) {
            turnToBandits = false;
            releaseLook(*router);
            note(format("normal time again: time scale %.2f", engine::Time::timeScale()));
            walkBack();
        }
    }

    void walkingBack(const Frame& f) {
        if (arrived(kBackOnStrip)) {
            showArea(false);
            note(format("back on the strip at x %.1f", f.at.x));
            enter(Phase::done);
        }
    }

    void done(const Frame&) {}

    enum class Phase {
        starting,
        toEdge,
        aiming,
        throwing,
        swinging,
        jumpingOff,
        toWatch,
        watching,
        slowing,
        resumed,
        walkingBack,
        done
    };
    Phase phase = Phase::starting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoHookSwing"};
    float since = 0;
    float lowest = 0;
    float sampleFrom = 0;
    bool turnToBandits = false;
    std::vector<Vector3> sampledAt;
    // Each bandit's fastest walk since the sample, in metres per real second, physics step by
    // physics step, so a turn or a pause at the end of the patrol does not count as slower.
    std::vector<float> travelled;
    std::vector<Ref<SceneObject>> bandits;
    HeldKey held;

    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    static float flatDistance(Vector3 a, Vector3 b) {
        a.y = b.y = 0;
        return Vector3::distance(a, b);
    }
    void walk(const char* what, Vector3 point, float radius = 0.3f, bool run = false) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, point, run, radius)});
    }
    bool arrived(Vector3 point) const {
        return flatDistance(transform().position(), point) < 0.4f &&
               router->manualMovementHorizontalInput == 0 &&
               router->manualMovementVerticalInput == 0;
    }
    void tap(KeyCode key) { held.tap(key); }
    bool release(KeyCode key) { return held.release(key); }
    void sample() {
        sampleFrom = engine::Time::unscaledTime();
        sampledAt.clear();
        travelled.clear();
        for (const Ref<SceneObject>& b : bandits)
            if (b) {
                sampledAt.push_back(b->transform().position());
                travelled.push_back(0);
            }
    }
    void followWalk() {
        for (std::size_t i = 0; i < bandits.size() && i < sampledAt.size(); ++i)
            if (bandits[i]) {
                const Vector3 now = bandits[i]->transform().position();
                // A step of game time lasts step / time scale real seconds.
                const float step = engine::Time::fixedDeltaTime();
                const float realStep = step / std::max(engine::Time::timeScale(), 1e-6f);
                if (step > 0)
                    travelled[i] =
                        std::max(travelled[i], flatDistance(now, sampledAt[i]) / realStep);
                sampledAt[i] = now;
            }
    }
    // The bandits' mean walk since the sample.
    float walked() const {
        float total = 0;
        std::size_t n = 0;
        for (std::size_t i = 0; i < bandits.size() && i < travelled.size(); ++i)
            if (bandits[i]) {
                total += travelled[i];
                ++n;
            }
        return n ? total / static_cast<float>(n) : 0;
    }
    void letGo() {
        turnToBandits = false;
        held.releaseAny();
        releaseLook(*router);
        router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0;
        if (hook->grapplingHookActive) hook->removeHook();
        if (clock && clock->timeBulletActivated) clock->activateTime();
    }
    void walkBack() {
        // North past the far platform's west side first, not along it.
        walk("run north past the far platform", Vector3(kFarWestX - 1.5f, 0, kLineZ + 3.5f), 0.5f,
             true);
        walk("run back onto the strip", kBackOnStrip, 0.3f, true);
        enter(Phase::walkingBack);
    }
    // The structures and the swing stand, and the bandits walk, only in the window.
    void showArea(bool state) {
        for (const Ref<SceneObject>& s : built().structures)
            if (s) s->setActive(state);
        enableSwing(state);
        if (state) {
            if (!bandits.empty()) return;
            const char* names[] = {"Patrolling Bandit 1", "Patrolling Bandit 2"};
            for (int i = 0; i < 2; ++i) {
                const Vector3 start = kPatrol[i] + Vector3(0, 0, i * kSecondLineOffset);
                aiCharacterParts parts =
                    buildAICharacter(names[i], "Bandits", 1, start, i == 0 ? 90 : 270);
                if (!parts.body) continue;
                // The senses sleep: the bandits only walk their patrol.
                if (parts.core) parts.core->setEnabled(false);
                auto& walkLoop = parts.body->addComponent<AIPatrolSystem>();
                walkLoop.patrolPath = built().patrol[i].get();
                walkLoop.mainAINavmesh = parts.nav;
                walkLoop.changeBetweenPointRandomly = false;
                walkLoop.generalWaitTimeBetweenPoints = 0;
                walkLoop.moveOnReversePatrolDirectionEnabled = i == 1;
                if (parts.core) parts.core->AIPatrolManager = &walkLoop;
                // A save keeps where each is on his round; a load in the window sets him
                // out there.
                if (parts.life) makeCharacterStatePersistent(*parts.life, names[i], "hook swing");
                bandits.push_back(parts.body);
            }
            note("two bandits patrol south of the gap");
            return;
        }
        for (const Ref<SceneObject>& b : bandits) {
            if (!b) continue;
            if (SceneObject* agent = SceneObject::find(b->name() + " Agent"))
                SceneObject::destroy(agent);
            SceneObject::destroy(b.get());
        }
        bandits.clear();
    }
};

}  // namespace

void buildHookSwingArea(std::vector<std::string>& journal) {
    BuiltArea& area = built();
    area = BuiltArea{};
    const float rad = kRampAngle * 3.14159265f / 180;
    const engine::Quaternion tilt = engine::Quaternion::euler(0, 0, -kRampAngle);
    area.structures.push_back(&box("Swing Ramp",
                                   Vector3(kRampFootX - std::cos(rad) * kRampLength * 0.5f,
                                           std::sin(rad) * kRampLength * 0.5f - 0.05f, kLineZ),
                                   Vector3(kRampLength, 0.1f, 2.5f), tilt));
    area.structures.push_back(&box("Swing Near Platform",
                                   Vector3((kNearEastX + kNearWestX) * 0.5f, kTop * 0.5f, kLineZ),
                                   Vector3(kNearEastX - kNearWestX, kTop, 5)));
    area.structures.push_back(&box("Swing Far Platform",
                                   Vector3((kFarEastX + kFarWestX) * 0.5f, kTop * 0.5f, kLineZ),
                                   Vector3(kFarEastX - kFarWestX, kTop, 5)));
    area.structures.push_back(&box("Swing Beam", kBeam, kBeamSize));
    for (const Ref<SceneObject>& s : area.structures) s->setActive(false);

    for (int line = 0; line < 2; ++line) {
        auto& path = SceneObject::create("Swing Bandit Patrol " + std::to_string(line + 1))
                         .addComponent<AIWayPointPatrol>();
        AIWayPointPatrol::patrolElementInfo loop;
        loop.name = "Gap Patrol";
        int number = 1;
        for (const Vector3& p : kPatrol) {
            auto& point = SceneObject::create(std::to_string(number++), &path.transform());
            point.transform().setPosition(p + Vector3(0, 0, line * kSecondLineOffset));
            loop.wayPoints.push_back(&point.transform());
        }
        path.patrolList.push_back(loop);
        area.patrol[line] = &path;
    }
    journal.push_back("Hook swing area built: a ramp, two platforms across a gap, a beam");
}

void addHookSwingDriver(SceneObject& player, DemoPilot& pilot, std::vector<std::string>& journal) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    if (!motor || !router) return;
    auto& area = player.addComponent<HookSwingArea>();
    area.journal = &journal;
    area.pilot = &pilot;
    area.motor = motor;
    area.router = router;

    // The traversal powers' hook when the player has one; the rope rig is this show's.
    grapplingHookSystem* hook = player.getComponent<grapplingHookSystem>();
    if (!hook) {
        hook = &player.addComponent<grapplingHookSystem>();
        hook->mainPlayerController = motor;
        hook->mainCameraTransform = motor->mainCameraTransform;
        hook->layerToCheckSurfaces.value = motor->layer;
    }
    area.hook = hook;
    // The swing body is the rope's end: gravity and the stick push it (as impulses each step,
    // weighed by its mass), the rope holds it, and the player rides it.
    SceneObject& end = SceneObject::create("Swing Rope End");
    auto& body = end.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    body.setMass(50);
    area.swingBody = &body;
    area.swingCollider = &end.addComponent<engine::SphereCollider>(0.3f);
    auto& joint = end.addComponent<engine::SpringJoint>();
    joint.spring = 1500;
    area.swingJoint = &joint;
    end.setActive(false);
    hook->raycastDistanceToCheckBelowPlayer = 0.1f;
    hook->durationAutoPullOnThrowHookOnGround = hook->durationAutoPullOnThrowHookOnAir = 0;
    hook->hookPullForceOnGround = hook->hookPullForceOnAir = 12000;
    hook->airControlPrecisionRegularSpeed = 4;
    hook->jumpOnSwingForceAmount = Vector3(0, 3, 0);
    hook->throwHookAnimationName = "Jump";
    hook->throwHookAnimationDuration = 0.2f;

    timeBullet* clock = engine::findObjectOfType<timeBullet>();
    if (!clock) {
        clock = &player.addComponent<timeBullet>();
        clock->timeBulletEnabled = true;
        clock->timeBulletTimeSpeed = clock->originalTimeBulletTimeSpeed = 0.5f;
    }
    area.clock = clock;

    using press = inputManager::buttonType;
    addLevelKeyGroup(*router, kGroup,
                     {{"Swing Hook", KeyCode::Keypad7},
                      {"Jump Off Swing", KeyCode::Keypad8},
                      {"Slow Time", KeyCode::Keypad9}},
                     {{"Swing Hook", 0, press::getKeyDown},
                      {"Jump Off Swing", 1, press::getKeyDown},
                      {"Slow Time", 2, press::getKeyDown}});
    router->bindInputHandler(kGroup, "Swing Hook", *hook, "inputThrowGrapplingHook");
    router->bindInputHandler(kGroup, "Jump Off Swing", *hook, "inputUseJumpOnSwing");
    router->bindInputHandler(kGroup, "Slow Time", *clock, "inputActivateBulletTime");
    area.enableSwing(false);
}

}  // namespace content
