/*
 * Plays a scripted show on the player: sprinting until the stamina meter empties, hanging from a
 * sliding block, swimming a pool, climbing out and walking home. `buildTraversalMovesArea` makes
 * the block and has to run first, since `addPlayerTraversalMoves` finds it by name while wiring
 * the player. From then on `TraversalMoves::update` drives the show as a chain of phases, moving
 * on as conditions read from the climb, swim and motor components come true. It shares the
 * router's two stick values with the pilot: queued pilot walks steer the way there and back,
 * `stick` the phases between.
 */
#include "content/scenes/demoTraversalMoves.h"

#include <algorithm>
#include <cmath>

#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/parentAssignedSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/playerController.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/climbLedgeSystem.h"
#include "src/locomotion/ledgeZoneSystem.h"
#include "src/locomotion/swimSystem.h"
#include "src/powers/staminaSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Time;
using engine::Vector3;

constexpr const char* kGroup = "Traversal Moves";
constexpr const char* kSprintState = "Sprint";
// The moving ledge slides north along the pool's west wall, 1.5 m, while the player hangs.
constexpr float kLedgeHeight = 2.5f;
// The block's centre. Half of the 2.5 m height puts its foot at 0 and its top edge at 2.5; with a
// depth of 2 m its south face starts at z 25.
const Vector3 kLedgeStart(-28.75f, kLedgeHeight * 0.5f, 26.0f);
const Vector3 kLedgeEnd(-28.75f, kLedgeHeight * 0.5f, 27.5f);
// The 1.5 m slide takes 1.25 s at this speed, and the player hangs for at least that long.
constexpr float kLedgeSpeed = 1.2f;
// Where the player stands to jump at the ledge's south face, and the way there: past the
// climbing wall's south side, clear of its corner.
const Vector3 kLedgeApproach(-28.75f, 0, 23.2f);
// 0.7 m short of the block's south face (z 25), and inside the ledge zone, which spans z 23.4 to
// 25.8. Move the block, the zone and this spot together.
const Vector3 kLedgeJumpSpot(-28.75f, 0, 24.3f);
const Vector3 kBend(-3, 0, 10);
const Vector3 kWallCorner(-21, 0, 22);
// Into the pool over its west wall, across to the east wall, and down on the east side.
const Vector3 kIntoPool(-25.5f, 0, 28.2f);
// Shares z 28.2 with `kIntoPool`, so the swim runs straight east. The rise key is first pressed at
// x -25.05, about 2 m short of this point, so the stick keeps pushing east during the climb-out
// too.
const Vector3 kEastWall(-23.0f, 0, 28.2f);
const Vector3 kEastGround(-22.6f, 0, 27.6f);
const Vector3 kPastClimbingWall(-22.6f, 0, 24.0f);

// Slides its object toward `to` at `speed` once `moving` is set, and stops there.
class MovingLedge : public engine::Behaviour {
  public:
    Vector3 to;
    float speed = 1;
    bool moving = false;
    // The exact comparison works because `update` sets the position to `to` itself on the last
    // step, instead of adding a step that might land a rounding error away.
    bool arrived() const { return transform().position() == to; }
    void update() override {
        if (!moving) return;
        const Vector3 at = transform().position();
        const Vector3 rest = to - at;
        // At 60 frames a second a step is 0.02 m. With 0.01 m left the step would overshoot, so
        // the position becomes `to`; that branch also covers a distance of zero, which has no
        // direction to normalise.
        const float stepLength = speed * Time::deltaTime();
        transform().setPosition(
            rest.magnitude() <= stepLength ? to : at + rest.normalized() * stepLength);
        if (arrived()) moving = false;
    }
};

}  // namespace

// Stops the run a frame after the meter ran dry, outside the sprint's own start and the
// meter's drain step that raised it.
class SprintStaminaLink : public engine::Behaviour {
  public:
    // Set by `bindSprintStamina` to the controller on the same object.
    Ref<playerController> motor;
    bool stopPending = false;
    void update() override {
        if (!stopPending) return;
        stopPending = false;
        if (playerController* m = motor.get())
            if (m->isPlayerRunning()) m->forceStopRun();
    }
};

// The state named `stateName` must already be in the stamina list: with no match the start and
// stop listeners are still added, but nothing ends the sprint when the meter empties. Call it once
// per motor, as each call adds another link and another set of listeners. The listeners hold
// references to the motor, the meter and the link, so those have to live as long as the events can
// fire.
void bindSprintStamina(playerController& motor, staminaSystem& stamina,
                       const std::string& stateName) {
    auto& link = motor.sceneObject().addComponent<SprintStaminaLink>();
    link.motor = &motor;
    motor.useEventOnSprint = true;
    // The name is captured by value because the listeners outlive this call and its argument.
    motor.eventOnStartSprint.addListener(
        [&stamina, stateName] { stamina.activeStaminaState(stateName); });
    motor.eventOnStopSprint.addListener(
        [&stamina, stateName] { stamina.disableStaminaState(stateName); });
    for (auto& state : stamina.staminaStateInfoList) {
        if (state.Name != stateName) continue;
        // Two steps: `sprintEnabled` goes off at once, so that run requests still arriving don't
        // start a new sprint, while ending the current one is left to the link's next update.
        state.eventOnStaminaEmpty.addListener([&motor, &link] {
            motor.sprintEnabled = false;
            link.stopPending = true;
        });
        state.eventOnStaminaRefilled.addListener([&motor] { motor.sprintEnabled = true; });
        break;
    }
}

namespace {

// Plays the show through the input layer: the stick, the run and jump requests, the key.
class TraversalMoves : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;
    Ref<playerController> motor;
    Ref<playerInputManager> router;
    Ref<climbLedgeSystem> climber;
    Ref<swimSystem> swimmer;
    Ref<staminaSystem> stamina;
    // The sliding block, looked up once by `addPlayerTraversalMoves`; the jumping phase starts it
    // and the carried phase waits for it.
    Ref<MovingLedge> ledge;
    // Set by the climb-out action with the height of the edge it grabbed.
    float climbOutEdge = -1;

    // Runs one phase per frame. A phase that calls `enter` still finishes its own case, and the
    // new one first runs on the next update.
    void update() override {
        const float now = Time::time();
        if (now < kTraversalMovesStart || phase == Phase::done || !motor || !router) return;
        const Vector3 at = transform().position();
        // Comes before the switch, so the first run request goes out the frame after the starting
        // phase sets `sprinting`.
        if (sprinting) sprint(now);
        switch (phase) {
            case Phase::starting:
                stamina->setUseStaminaEnabledState(true);
                walkIn();
                sprinting = true;
                sprintSince = now;
                enter(Phase::walking);
                break;
            case Phase::walking: {
                // Height is left out, so only the distance along the ground counts.
                Vector3 d = kLedgeJumpSpot - at;
                d.y = 0;
                const bool atRest = router->manualMovementHorizontalInput == 0 &&
                                    router->manualMovementVerticalInput == 0;
                // Both tests are needed. The stick may still be at rest in the first frame, before
                // the pilot's walk begins, and the player can come within 0.4 m while the pilot is
                // still pushing.
                if (d.magnitude() < 0.4f && atRest) {
                    sprinting = false;
                    note("at the moving ledge: jump at it");
                    // Aims 3 m north of the block's centre, well behind its face, so the push
                    // doesn't turn round as the player closes in.
                    stick(kLedgeStart + Vector3(0, 0, 3));
                    motor->inputJump();
                    enter(Phase::jumping);
                }
                break;
            }
            case Phase::jumping:
                stick(kLedgeStart + Vector3(0, 0, 3));
                if (climber->climbingLedge) {
                    hangStart = at;
                    note(format("grabbed the moving ledge, hands at height %.2f",
                                climber->holdLedgeZone->position().y));
                    stop();
                    ledge->moving = true;
                    enter(Phase::carried);
                } else if (motor->isPlayerOnGround() && now > since + 0.6f) {
                    // The 0.6 s wait gives the last jump time to leave the ground; resetting
                    // `since` spaces the retries by the same time.
                    motor->inputJump();  // missed: once more
                    since = now;
                }
                break;
            case Phase::carried:
                if (ledge->arrived()) {
                    note(format("carried %.2f m north by the ledge while hanging",
                                at.z - hangStart.z));
                    enter(Phase::climbing);
                }
                break;
            case Phase::climbing:
                // The target is relative to the player, so the push is due north wherever the
                // ledge has carried them.
                stick(at + Vector3(0, 0, 3));
                if (!climber->climbingLedge) {
                    note(format("climbed onto the moving ledge, standing at height %.2f", at.y));
                    enter(Phase::toPool);
                }
                break;
            case Phase::toPool:
                stick(kIntoPool);
                // Waits for an actual swim: the swim system can also be active while the player
                // walks on the water.
                if (swimmer->swimSystemActive && !swimmer->walkingOnWater) {
                    note("dropped into the pool: swim to its east wall");
                    enter(Phase::swimming);
                }
                break;
            case Phase::swimming:
                stick(kEastWall);
                // The key is down for one frame and released in the next, then pressed again for
                // as long as no edge is found. Each press gives the swim system a fresh key-down
                // to look for an edge with.
                if (at.x > -25.05f && !keyDown) {
                    keys().pressKey(KeyCode::Y);
                    keyDown = true;
                    note("at the east wall: the rise key");
                } else if (keyDown) {
                    keys().releaseKey(KeyCode::Y);
                    keyDown = false;
                    // Starts at -1 and is set by the climb-out listener only after a successful
                    // grab, so a positive height means the player hangs from the edge.
                    if (climbOutEdge > 0) {
                        note(format("climbing out: hanging from the edge at height %.2f",
                                    climbOutEdge));
                        enter(Phase::climbingOut);
                    } else if (now > since + 4) {
                        note("no edge to climb out on");
                        enter(Phase::climbingOut);
                    }
                }
                break;
            case Phase::climbingOut:
                stick(kEastWall);
                if (!climber->climbingLedge) {
                    note(format("climbed out of the water onto the wall, at height %.2f", at.y));
                    enter(Phase::droppingOff);
                }
                break;
            case Phase::droppingOff:
                stick(kEastGround);
                // Being on the ground isn't enough, since the top of the wall counts as well; the
                // height below 0.3 tells the two apart.
                if (motor->isPlayerOnGround() && at.y < 0.3f) {
                    // Clears the last push before the pilot's walks are queued, so it doesn't
                    // carry on into them.
                    stop();
                    note(format("down on the ground east of the pool, stamina %.0f",
                                stamina->getCurrentStaminaAmount()));
                    headHome();
                    sprinting = true;
                    sprintSince = now;
                    enter(Phase::homing);
                }
                break;
            case Phase::homing:
                // The stick was just zeroed when this phase began, so rest alone would not show
                // that the walk is over. The position and the one-second wait rule out that early
                // match.
                if (at.z < 1 && now > since + 1 && motor->isPlayerOnGround() && !walkingHome()) {
                    sprinting = false;
                    stamina->setUseStaminaEnabledState(false);
                    // The meter may have run dry on the way home and turned sprinting off. It is
                    // switched off here, so the refill can't be relied on to turn sprinting back
                    // on.
                    motor->sprintEnabled = true;
                    note("back on the strip");
                    enter(Phase::done);
                }
                break;
            case Phase::done:
                break;
        }
    }

  private:
    enum class Phase {
        starting,
        walking,
        jumping,
        carried,
        climbing,
        toPool,
        swimming,
        climbingOut,
        droppingOff,
        homing,
        done
    };
    Phase phase = Phase::starting;
    // When the current phase began, or the time of the latest jump while jumping; the retry and
    // timeout tests count from it.
    float since = 0;
    Vector3 hangStart;
    bool keyDown = false;
    bool sprinting = false;
    float sprintSince = 0;
    // `ranDry` and `refilled` let each stamina message into the journal once, however often the
    // meter empties later.
    bool ranDry = false;
    bool refilled = false;

    static engine::ScriptedInput& keys() { return engine::InputSystem::current()->scripted(); }
    void enter(Phase next) {
        phase = next;
        since = Time::time();
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "traversal moves: " + what);
    }
    void stop() { router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0; }
    bool walkingHome() const {
        return router->manualMovementHorizontalInput != 0 ||
               router->manualMovementVerticalInput != 0;
    }
    // Holds the run input while walking, as a player holding the run button would; the
    // stamina meter takes the sprint away once it runs dry.
    void sprint(float now) {
        // Asked for every frame, also while the meter is dry, so the run picks up again once
        // `sprintEnabled` returns without a separate restart.
        motor->inputStartToRun();
        if (!ranDry && stamina->staminaEmpty) {
            ranDry = true;
            note(format("stamina ran dry after %.1f s of sprinting: the run stops",
                        now - sprintSince) +
                 (motor->isPlayerRunning() ? "" : " (stopped)"));
        }
        if (ranDry && !refilled && motor->sprintEnabled && stamina->staminaRefilled) {
            refilled = true;
            note(format("stamina refilled to %.0f: sprinting again",
                        stamina->getCurrentStaminaAmount()));
        }
    }
    // Pushes the stick toward `point` as seen from the camera, as the pilot's walks do.
    void stick(Vector3 point) {
        // Splits the ground direction to the target into the camera's right and forward parts.
        // With the camera facing east and the target due north, right is south, so the stick
        // becomes (-1, 0): full left.
        Vector3 toTarget = point - transform().position();
        toTarget.y = 0;
        Vector3 forward = Vector3::forward(), right = Vector3::right();
        if (engine::Transform* pivot = motor->playerCameraTransform.get())
            forward = pivot->forward();
        if (engine::Transform* view = motor->mainCameraTransform.get()) right = view->right();
        // A camera looking down has a forward vector that shortens once flattened, so both axes
        // are normalised after this, not before.
        forward.y = right.y = 0;
        forward = forward.normalized();
        right = right.normalized();
        const Vector3 direction = toTarget.normalized();
        engine::Vector2 s(Vector3::dot(direction, right), Vector3::dot(direction, forward));
        // Forward and right can come from different transforms and need not be at right angles, so
        // the result is brought back to length 1. The push is therefore always full, with no
        // slowing near the target; a zero vector stays zero.
        if (s.magnitude() > 0) s = s.normalized();
        router->manualMovementHorizontalInput = s.x;
        router->manualMovementVerticalInput = s.y;
    }
    void walkIn() {
        DemoPilot* p = pilot.get();
        if (!p) return;
        const float now = Time::time();
        std::vector<DemoPilot::Step> steps;
        // A player already north of the strip skips this first leg. The later steps are 0.01 s
        // apart so that their start times keep them in order.
        if (transform().position().z < 1)
            steps.push_back(DemoPilot::walkToStep(now, "walk to the west end of the strip",
                                                  Vector3(-3, 0, -2)));
        steps.push_back(DemoPilot::walkToStep(now + 0.01f, "walk north beside the course", kBend));
        steps.push_back(DemoPilot::walkToStep(now + 0.02f, "walk north-west to the wall's corner",
                                              kWallCorner));
        steps.push_back(DemoPilot::walkToStep(now + 0.03f, "walk past the climbing wall",
                                              kLedgeApproach, false, 0.5f));
        steps.push_back(DemoPilot::walkToStep(now + 0.04f, "walk to the moving ledge",
                                              kLedgeJumpSpot, false, 0.2f));
        p->addSteps(steps);
    }
    void headHome() {
        DemoPilot* p = pilot.get();
        if (!p) return;
        const float now = Time::time();
        p->addSteps({
            DemoPilot::walkToStep(now + 0.01f, "walk south past the climbing wall",
                                  kPastClimbingWall),
            DemoPilot::walkToStep(now + 0.02f, "walk to the course's west side", kBend),
            DemoPilot::walkToStep(now + 0.03f, "walk back to the strip", Vector3(-3, 0, -2)),
            DemoPilot::Step{now + 0.04f, "stop on the strip", 0, 0, false, false},
        });
    }
};

engine::Text& hudNumber(SceneObject& panel, const char* name, float y) {
    SceneObject& o = SceneObject::create(name, &panel.transform());
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.anchoredPosition = {-120, y};
    rect.sizeDelta = {200, 30};
    return o.addComponent<engine::Text>();
}

}  // namespace

void buildTraversalMovesArea(std::vector<std::string>& journal) {
    SceneObject& block = box("Moving Ledge", kLedgeStart, Vector3(1.5f, kLedgeHeight, 2));
    // A hanging character rides the block itself.
    block.addComponent<parentAssignedSystem>();
    // The block stands still until the show sets `moving`, after the player has grabbed it.
    auto& mover = block.addComponent<MovingLedge>();
    mover.to = kLedgeEnd;
    mover.speed = kLedgeSpeed;
    // The zone in front of its south face: moving ledges carry only characters in a zone.
    SceneObject& volume = SceneObject::create("Moving Ledge Zone");
    volume.setLayer(kTriggerVolumeLayer);
    // Covers x -29.75 to -27.75, y 0 to 4 and z 23.4 to 25.8: the jump spot, and 0.8 m past the
    // block's south face at its start. It is a separate object and doesn't slide with the block.
    volume.transform().setPosition(Vector3(-28.75f, 2, 24.6f));
    volume.addComponent<engine::BoxCollider>(Vector3(2, 4, 2.4f)).setIsTrigger(true);
    auto& zone = volume.addComponent<ledgeZoneSystem>();
    zone.tagToCheck = "Player";
    zone.climbLedgeForwardRayDistance = 1;
    zone.climbLedgeDownRayDistance = 1;
    journal.push_back("Traversal moves built: a ledge sliding along the pool's west wall");
}

// The journal and the pilot are kept by address in the show, so both must outlive it.
void addPlayerTraversalMoves(SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* climber = player.getComponent<climbLedgeSystem>();
    auto* swimmer = player.getComponent<swimSystem>();
    // Checked before anything is added, so a player lacking one of these parts is left unchanged
    // and simply has no show.
    if (!motor || !router || !registry || !climber || !swimmer) return;

    // The stamina meter, spent by sprinting: 100 lasts five seconds of it; it refills at 40 a
    // second a second after the sprint ends, and once dry only when full again. It is on for
    // this show only, so the other areas' runs keep their pace.
    auto& stamina = player.addComponent<staminaSystem>();
    // Emptied at 20 a second, 100 lasts 5 s. A full refill takes 2.5 s at 40 a second, so with the
    // 1 s delay a dry meter gives the sprint back after about 3.5 s.
    stamina.staminaAmount = 100;
    stamina.refillStaminaRate = 40;
    stamina.refillStaminaDelayAfterUse = 1;
    stamina.waitToStaminaFilledToUseAgain = true;
    stamina.timeToDisableStaminaObject = 1;
    stamina.useSliderCircle = true;
    staminaSystem::staminaStateInfo sprintState;
    sprintState.Name = kSprintState;
    sprintState.staminaUseRate = 20;
    // Has to be in the list before `bindSprintStamina` below, which searches it by name.
    stamina.staminaStateInfoList.push_back(std::move(sprintState));
    stamina.useStaminaEnabled = false;
    registry->mainStaminaSystem = &stamina;
    SceneObject& canvas = SceneObject::create("Stamina HUD");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 5;
    SceneObject& panel = SceneObject::create("Stamina Panel", &canvas.transform());
    panel.addComponent<engine::RectTransform>();
    engine::Text& number = hudNumber(panel, "Stamina", 230);
    number.text = "100";
    stamina.staminaAmountText = &number;
    stamina.staminaPanel = &panel;
    bindSprintStamina(*motor, stamina, kSprintState);

    // Climbing out: the rise key on the surface looks for an edge ahead; the climb-out ends
    // the swim and hangs the player from that edge, to climb on as from any ledge.
    swimmer->canJumpWhenSwimmingOnSurface = true;
    swimmer->onlyClimbOnCloseSurfaces = true;
    swimmer->maxClimbSurfaceHeight = 2;
    // Only a marker for a position: the swim system is given its transform, and the listener below
    // grabs at wherever it stands when the event fires.
    SceneObject& edge = SceneObject::create("Climb Out Edge");
    edge.setActive(false);
    swimmer->climbSurfaceActionSystemTransform = &edge.transform();

    auto& show = player.addComponent<TraversalMoves>();
    show.journal = &journal;
    show.pilot = &pilot;
    show.motor = motor;
    show.router = router;
    show.climber = climber;
    show.swimmer = swimmer;
    show.stamina = &stamina;
    if (SceneObject* block = SceneObject::find("Moving Ledge"))
        show.ledge = block->getComponent<MovingLedge>();
    // The swim gives up its control of the player before the ledge system takes over. When the
    // grab fails, `climbOutEdge` stays at -1 and the swimming phase goes on trying until its 4 s
    // are up.
    swimmer->eventToActivateClimbSurfaceActionSystem.addListener(
        [swimmer, climber, &edge, &show](SceneObject*) {
            swimmer->disableExternalControllerState();
            if (climber->activateGrabLedgeAtEdge(&edge.transform()))
                show.climbOutEdge = edge.transform().position().y;
        });

    // The rise key, one group in the level's action table.
    inputManager::multiAxes group;
    group.axesName = kGroup;
    inputManager::Axes rise;
    rise.Name = "Swim Up";
    rise.key = KeyCode::Y;
    group.axes = {rise};
    const int groupIndex = addLevelActionGroup(group);
    playerInputManager::multiAxes entries;
    entries.axesName = kGroup;
    // Ties the player's entries to the group just added to the level's table, whose index is known
    // only once it has been added.
    entries.multiAxesStringIndex = groupIndex;
    using press = inputManager::buttonType;
    const auto entry = [&entries](const char* name, press type) {
        playerInputManager::Axes e;
        e.Name = name;
        e.actionName = name;
        // Both entries use index 0, the group's single action, so one key serves twice: its press
        // starts the rise and its release ends it.
        e.axesStringIndex = 0;
        e.buttonPressType = type;
        entries.axes.push_back(e);
    };
    entry("Swim Up", press::getKeyDown);
    entry("Swim Up Released", press::getKeyUp);
    // Kept equal to the list's size; update it if entries are added after this point.
    entries.axesCount = static_cast<int>(entries.axes.size());
    router->multiAxesList.push_back(entries);
    // The group and entry names repeat those set above, and the handlers are named by strings, so
    // the compiler won't notice when one side is renamed.
    router->bindInputHandler(kGroup, "Swim Up", *swimmer, "inputStartMoveUp");
    router->bindInputHandler(kGroup, "Swim Up Released", *swimmer, "inputStopMoveUp");
}

}  // namespace content
