#include "content/player/playerTraversalMoves.h"

#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/swimming/swimSystem.h"
#include "src/powers/meters/staminaSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;

constexpr const char* kGroup = "Traversal Moves";
constexpr const char* kSprintState = "Sprint";

}  // namespace

// Stops the run a frame after the meter ran dry, outside the sprint's own start and the
// meter's drain step that raised it.
class SprintStaminaLink : public engine::Behaviour {
  public:
    Ref<playerController> motor;
    bool stopPending = false;
    void update() override {
        if (!stopPending) return;
        stopPending = false;
        if (playerController* m = motor.get())
            if (m->isPlayerRunning()) m->forceStopRun();
    }
};

void bindSprintStamina(playerController& motor, staminaSystem& stamina,
                       const std::string& stateName) {
    auto& link = motor.sceneObject().addComponent<SprintStaminaLink>();
    link.motor = &motor;
    motor.useEventOnSprint = true;
    motor.eventOnStartSprint.addListener(
        [&stamina, stateName] { stamina.activeStaminaState(stateName); });
    motor.eventOnStopSprint.addListener(
        [&stamina, stateName] { stamina.disableStaminaState(stateName); });
    for (auto& state : stamina.staminaStateInfoList) {
        if (state.Name != stateName) continue;
        state.eventOnStaminaEmpty.addListener([&motor, &link] {
            motor.sprintEnabled = false;
            link.stopPending = true;
        });
        state.eventOnStaminaRefilled.addListener([&motor] { motor.sprintEnabled = true; });
        break;
    }
}

void addPlayerTraversalMoves(SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* climber = player.getComponent<climbLedgeSystem>();
    auto* swimmer = player.getComponent<swimSystem>();
    if (!motor || !router || !registry || !climber || !swimmer) return;

    // The stamina meter, spent by sprinting: 50 lasts 2.5 seconds of it; it refills at 40 a
    // second a second after the sprint ends, and once dry only when full again. It is on for
    // this show only, so the other areas' runs keep their pace.
    auto& stamina = player.addComponent<staminaSystem>();
    stamina.staminaAmount = 50;
    stamina.refillStaminaRate = 40;
    stamina.refillStaminaDelayAfterUse = 1;
    stamina.waitToStaminaFilledToUseAgain = true;
    stamina.timeToDisableStaminaObject = 1;
    stamina.useSliderCircle = true;
    staminaSystem::staminaStateInfo sprintState;
    sprintState.Name = kSprintState;
    sprintState.staminaUseRate = 20;
    stamina.staminaStateInfoList.push_back(std::move(sprintState));
    stamina.useStaminaEnabled = false;
    registry->mainStaminaSystem = &stamina;
    SceneObject& canvas = SceneObject::create("Stamina HUD");
    markHudCanvas(canvas);
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 5;
    scaleWithScreen(canvas);
    SceneObject& panel = SceneObject::create("Stamina Panel", &canvas.transform());
    panel.addComponent<engine::RectTransform>();
    engine::Text& number = hudCornerReading(panel, "Stamina", -120);
    number.text = "100";
    stamina.staminaAmountText = &number;
    stamina.staminaPanel = &panel;
    bindSprintStamina(*motor, stamina, kSprintState);

    // Climbing out: the rise key on the surface looks for an edge ahead; the climb-out ends
    // the swim and hangs the player from that edge, to climb on as from any ledge.
    swimmer->canJumpWhenSwimmingOnSurface = true;
    swimmer->onlyClimbOnCloseSurfaces = true;
    swimmer->maxClimbSurfaceHeight = 2;
    SceneObject& edge = SceneObject::create("Climb Out Edge");
    edge.setActive(false);
    swimmer->climbSurfaceActionSystemTransform = &edge.transform();
    auto& climbOut = player.addComponent<SwimClimbOut>();

    swimmer->eventToActivateClimbSurfaceActionSystem.addListener(
        [swimmer, climber, &edge, &climbOut](SceneObject*) {
            swimmer->disableExternalControllerState();
            if (climber->activateGrabLedgeAtEdge(&edge.transform()))
                climbOut.edgeHeight = edge.transform().position().y;
        });

    // The rise key, one group in the level's action table.
    using press = inputManager::buttonType;
    addLevelKeyGroup(*router, kGroup, {{"Swim Up", KeyCode::Y}},
                     {{"Swim Up", 0, press::getKeyDown}, {"Swim Up Released", 0, press::getKeyUp}});
    router->bindInputHandler(kGroup, "Swim Up", *swimmer, "inputStartMoveUp");
    router->bindInputHandler(kGroup, "Swim Up Released", *swimmer, "inputStopMoveUp");
}

}  // namespace content
