#include "content/player/playerTraversal.h"

#include "content/player/playerShotLayers.h"
#include "content/player/playerStatLinks.h"
#include "content/player/playerTraversalAir.h"
#include "content/player/playerTraversalModes.h"
#include "content/player/playerTraversalMoves.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/flight/jetpackSystem.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/modes/externalControllerBehaviorManager.h"
#include "src/locomotion/ropesAndLadders/playerLadderSystem.h"
#include "src/locomotion/swimming/swimSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/meters/oxygenSystem.h"
#include "src/progression/playerStatsSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kGroup = "Traversal";

SceneObject& marker(const char* name, SceneObject& parent, Vector3 local) {
    SceneObject& m = SceneObject::create(name, &parent.transform());
    m.transform().setLocalPosition(local);
    return m;
}

}  // namespace

void addPlayerTraversal(SceneObject& player, DemoPilot& pilot, std::vector<std::string>& journal) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* body = player.getComponent<engine::Rigidbody>();
    auto* capsule = player.getComponent<engine::Collider>();
    if (!motor || !router || !registry || !body || !capsule) return;
    // Everything solid: the motor's ground mask leaves out the player and trigger volumes.
    const LayerMask solid = motor->layer;

    auto& manager = player.addComponent<externalControllerBehaviorManager>();
    manager.playerTransform = &player.transform();
    manager.mainPlayerInputManager = router;
    motor->mainExternalControllerBehaviorManager = &manager;

    // Ledges: the wall probe at chest height, the top probe above and ahead of the head.
    auto& climber = player.addComponent<climbLedgeSystem>();
    climber.climbLedgeActive = true;
    climber.layerMaskToCheck = solid;
    climber.playerControllerManager = motor;
    climber.playerInput = router;
    climber.mainRigidbody = body;
    climber.MainCollider = capsule;
    climber.climbLedgeRayPosition = &marker("Ledge Wall Probe", player, {0, 1.4f, 0}).transform();
    climber.climbLedgeRayDownPosition =
        &marker("Ledge Top Probe", player, {0, 2.3f, 0.7f}).transform();
    climber.holdLedgeZone = &marker("Ledge Hold Point", player, {}).transform();
    climber.climbLedgZone = &marker("Ledge Climb Point", player, {}).transform();
    climber.climbLedgeTargetPositionOffsetThirdPerson = Vector3(0, 0, 0.45f);
    climber.timeToClimbLedgeThirdPerson = 1.2f;
    climber.canJumpWhenHoldLedge = true;
    climber.jumpForceMode = engine::ForceMode::VelocityChange;
    climber.jumpForceWhenHoldLedge = 5;
    // The stick is read soon after a hold is taken: held away from the wall it lets go, and
    // the jump key then jumps from the air, on a hold taken a moment ago (a hop that caught the
    // ledge again) as on one held a while.
    climber.minWaitToClimbAfterHoldOnLedge = 0.3f;
    registry->mainClimbLedgeSystem = &climber;

    // Oxygen while under water: it drains 8 a second and hurts once it is empty.
    auto& oxygen = player.addComponent<oxygenSystem>();
    oxygen.oxygenAmount = 30;
    oxygen.oxygenUseRate = 8;
    oxygen.refillOxygenRate = 20;
    oxygen.refillOxygenDelayAfterUse = 0.5f;
    oxygen.mainHealth = player.getComponent<health>();
    oxygenSystem::oxygenStateInfo underWater;
    underWater.Name = "Under Water";
    underWater.damagePlayerOnOxygenEmptyRate = 1;
    underWater.damagePlayerOnOxygenEmptyAmount = 5;
    underWater.useOxygenSound = false;
    oxygen.oxygenStateInfoList.push_back(std::move(underWater));
    oxygen.oxygenStateNameByDefault = "Under Water";
    registry->mainOxygenSystem = &oxygen;

    // The HUD: the oxygen number (shown while under) and the jetpack's fuel.
    SceneObject& canvas = SceneObject::create("Traversal HUD");
    markHudCanvas(canvas);
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 5;
    scaleWithScreen(canvas);
    SceneObject& oxygenPanel = SceneObject::create("Oxygen Panel", &canvas.transform());
    oxygenPanel.addComponent<engine::RectTransform>();
    engine::Text& oxygenNumber = hudCornerReading(oxygenPanel, "Oxygen", -150);
    oxygenNumber.text = "30";
    oxygen.oxygenAmountText = &oxygenNumber;
    oxygen.oxygenObject = &oxygenPanel;
    oxygen.timeToDisableOxygenObject = 1;

    // Swimming: forces with the body's drag raised in the water, the depth held at the
    // surface, a dive key, and the oxygen meter switched by the dive.
    auto& swimmer = player.addComponent<swimSystem>();
    swimmer.mainPlayerController = motor;
    swimmer.playerTransform = &player.transform();
    swimmer.mainRigidbody = body;
    swimmer.playerInput = router;
    swimmer.mainPlayerCollider = capsule;
    swimmer.mainCameraTransform = motor->mainCameraTransform.get();
    swimmer.playerCameraTransform = motor->playerCameraTransform.get();
    swimmer.layerForGroundDetection = solid;
    swimmer.useForceMode = true;
    swimmer.swimForceMode = engine::ForceMode::Acceleration;
    swimmer.swimForce = 9;
    swimmer.maxSwimVelocity = 12;
    swimmer.swimMoveUpSpeed = 6;
    swimmer.swimMoveDownSpeed = 6;
    swimmer.waterFriction = 2;
    swimmer.moveUpAndDownEnabled = true;
    swimmer.swimVerticalSpeedMultiplier = 1;
    swimmer.swimHorizontalSpeedMultiplier = 1;
    swimmer.diveVerticalSpeedMultiplier = 1;
    swimmer.diveHorizontalSpeedMultiplier = 1;
    swimmer.autoAdjustDistanceToSwimSurface = 1.3f;
    swimmer.maxDistanceToWalkOnWater = 1.4f;
    swimmer.groundDetectionRaycastDistanceOnWater = 0.3f;
    // Dropping in from the wall starts on the surface, braked for a second.
    swimmer.useMaxSpeedToMoveToSurfaceOnSwimEnabled = true;
    swimmer.minSpeedToSetSwimOnSurfaceState = 12;
    swimmer.useEventsOnDiveStateChange = true;
    swimmer.eventOnStartDive.addListener([&oxygen] { oxygen.activateOxygenState("Under Water"); });
    swimmer.eventOnEndDive.addListener([&oxygen] { oxygen.disableOxygenState("Under Water"); });
    swimmer.eventOnStateEnabled.addListener([body] { body->setDrag(3); });
    swimmer.eventOnStateDisabled.addListener([body, &oxygen] {
        body->setDrag(0);
        oxygen.disableOxygenState("Under Water");
    });
    registry->swimExternalControllerBehavior = &swimmer;

    // The jetpack, worn on the back, with its fuel on the HUD.
    auto& pack = player.addComponent<jetpackSystem>();
    pack.jetpackEnabled = true;
    // Put on in the water, it takes over from swimming.
    pack.canBeActivatedIfOthersBehaviorsActive = true;
    pack.listOfBehaviorToDisableOnActive = {"Swim"};
    pack.jetpack = &marker("Jetpack", player, {0, 1.2f, -0.25f});
    // The tank is only seen: no collider on the player's back for probes and shots to hit.
    SceneObject& tank = box("Jetpack Tank", Vector3::zero(), Vector3(0.4f, 0.5f, 0.2f));
    tank.transform().setParent(&pack.jetpack->transform(), false);
    if (auto* collider = tank.getComponent<engine::BoxCollider>()) collider->setEnabled(false);
    pack.jetpackForce = 0.3f;  // climbs at 0.3 g: the motor applies no gravity meanwhile
    pack.jetpackAirSpeed = 10;
    pack.jetpackAirControl = 8;
    pack.jetpackFuelAmount = 20;
    pack.jetpackFuelRate = 4;
    pack.regenerativeSpeed = 2;
    pack.timeToRegenerate = 2;
    pack.mainPlayerController = motor;
    pack.playerTransform = &player.transform();
    pack.mainRigidbody = body;
    SceneObject& fuelPanel = SceneObject::create("Jetpack Panel", &canvas.transform());
    fuelPanel.addComponent<engine::RectTransform>();
    pack.jetpackHUDInfo = &fuelPanel;
    pack.fuelAmountText = &hudCornerReading(fuelPanel, "Fuel", -180);
    fuelPanel.setActive(false);
    registry->mainJetpackSystem = &pack;

    // One ray power: a bolt drawn from the energy pool at the camera's aim.
    SceneObject& bolt = SceneObject::createTemplate("Energy Bolt");
    bolt.addComponent<projectileSystem>();
    auto& powers = player.addComponent<otherPowers>();
    otherPowers::Powers ray;
    ray.Name = "Energy Bolt";
    ray.projectile = &bolt;
    ray.numberKey = 1;
    ray.useRayCastShoot = true;
    ray.amountPowerNeeded = 25;
    ray.projectileDamage = 30;
    powers.shootsettings.powersList = {ray};
    powers.shootsettings.powersSlotsAmount = 1;
    // The ceiling is set, not taken from the pool at its first frame: a loaded pool may be
    // below it.
    powers.shootsettings.powerAmount = powers.shootsettings.maxPowerAmount = kPlayerEnergy;
    powers.shootsettings.shootZone =
        &marker("Power Shoot Point", player, {0.3f, 1.4f, 0.4f}).transform();
    // The aim and the bolt's ray meet the characters too; they look past the player's own
    // capsule by themselves.
    powers.layerToDamage = kPlayerShotLayers;
    powers.regeneratePower = true;
    powers.regenerateTime = 3;
    powers.regenerateAmount = 10;
    powers.playerControllerManager = motor;
    // Aiming turns the player's camera to its aiming view and lets go of a carried object.
    powers.playerCameraManager = motor->playerCameraManager.get();
    powers.grabObjectsManager = registry->getGrabObjects();
    powers.playerInput = router;
    powers.mainCameraTransform = motor->mainCameraTransform.get();
    powers.playerCollider = capsule;
    powers.setPowersModeState(true);
    registry->mainOtherPowers = &powers;
    if (playerStatsSystem* stats = registry->getPlayerStatsSystem()) linkEnergyStat(powers, *stats);

    // The keys, one group in the level's action table.
    using press = inputManager::buttonType;
    addLevelKeyGroup(*router, kGroup,
                     {{"Jetpack", KeyCode::J},
                      {"Thrust", KeyCode::H},
                      {"Dive", KeyCode::C},
                      {"Power", KeyCode::T}},
                     {{"Jetpack", 0, press::getKeyDown},
                      {"Thrust", 1, press::getKeyDown},
                      {"Thrust Released", 1, press::getKeyUp},
                      {"Dive", 2, press::getKeyDown},
                      {"Dive Released", 2, press::getKeyUp},
                      {"Power", 3, press::getKeyDown},
                      // In the air the dive key readies the landing roll (addPlayerAirMoves).
                      {"Roll On Landing", 2, press::getKeyDown}});
    router->bindInputHandler(kGroup, "Jetpack", pack, "inputToggleJetpack");
    router->bindInputHandler(kGroup, "Thrust", pack, "inputStartJetpack");
    router->bindInputHandler(kGroup, "Thrust Released", pack, "inputStopJetpack");
    router->bindInputHandler(kGroup, "Dive", swimmer, "inputStartMoveDown");
    router->bindInputHandler(kGroup, "Dive Released", swimmer, "inputStopMoveDown");
    router->bindInputHandler(kGroup, "Power", powers, "shootPowerExternally");
    addPlayerTraversalMoves(player, pilot, journal);
    addPlayerTraversalModes(player);
    addPlayerAirMoves(player);
}

void addPlayerTraversalJumps(SceneObject& player) {
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!router || !registry) return;
    // Bound after the motor's own jump: the motor's jump, taken up as the climber lets go, gives
    // the height of an ordinary jump, and the climber adds the push away from the wall.
    if (climbLedgeSystem* ledge = registry->getClimbLedgeSystem())
        router->bindInputHandler(kMovementGroup, kJumpAction, *ledge, "inputJumpOnHoldLedge");
    if (playerLadderSystem* ladder = registry->getPlayerLadderSystem()) {
        ladder->jumpOnFirstPersonEnabled = ladder->jumpOnThirdPersonEnabled = true;
        // Back from the ladder at 5 m/s (the body weighs 1 kg): he lands some 1.5 m from it.
        ladder->impulseOnJump = Vector3(0, 0, -5);
        router->bindInputHandler(kMovementGroup, kJumpAction, *ladder, "inputJumpFromLadder");
    }
}

}  // namespace content
