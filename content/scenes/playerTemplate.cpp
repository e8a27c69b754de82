#include "content/scenes/playerTemplate.h"

#include <optional>

#include "content/scenes/capsuleFrictionMaterials.h"
#include "content/scenes/playerBody.h"

#include "engine/animation/animationLibrary.h"
#include "engine/animation/animator.h"
#include "engine/animation/stringHash.h"
#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/ai/characterFactionManager.h"
#include "src/character/body/bodyMountPointsSystem.h"
#include "src/character/body/humanoidRagdoll.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/projectiles/projectilesOnCharacterBodyManager.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

// Holds the clips and controllers of content/animation for the current engine. A library
// loaded under one engine does not play under the next, so each engine loads its own, once,
// and keeps it as long as it runs (animators keep a pointer to their controller).
class PlayerAnimationStore : public engine::EngineSystem {
  public:
    std::optional<engine::AnimationLibrary> library;
};

const engine::AnimationLibrary& animationLibrary() {
    auto& store = engine::Engine::current()->system<PlayerAnimationStore>();
    if (!store.library)
        store.library = engine::AnimationLibrary::loadFolder(
            engine::Application::streamingAssetsPath() + "/animation");
    return *store.library;
}

// The player's ragdoll. The bones hang under the player's root, where the animator finds them by
// path; while limp they hang under "Player Model", which leaves the root (the root then follows
// the hips). The model also carries the body's mesh. A "Chest" mount point facing out of the
// chest tells a body lying on its belly from one on its back.
void addPlayerRagdoll(engine::SceneObject& player, playerController& motor,
                      playerComponentsManager& registry) {
    engine::SceneObject& model =
        engine::SceneObject::createTemplate("Player Model", &player.transform());
    if (engine::Transform* body = player.transform().find("Body"))
        body->setParent(&model.transform());
    auto& ragdoll = player.addComponent<ragdollActivator>();
    if (humanoidRagdoll::build(ragdoll, player, 70, &model) == 0) return;
    ragdoll.playerControllerManager = &motor;
    ragdoll.layer = motor.layer;
    ragdoll.extraForceOnRagdoll = 4;
    ragdoll.maxVelocityToGetUp = 0.2f;
    ragdoll.maxRagdollVelocity = 15;
    ragdoll.timeToGetUp = 2;
    ragdoll.timeToShowMenu = 2;
    registry.mainRagdollActivator = &ragdoll;

    engine::Transform* chest = nullptr;
    for (const char* name : {"Hips/Spine/Chest", "Hips/Spine"})
        if ((chest = player.transform().find(name))) break;
    if (!chest) return;
    engine::SceneObject& point = engine::SceneObject::createTemplate("Chest Mount Point", chest);
    point.transform().setLocalPositionAndRotation(engine::Vector3::zero(),
                                                  engine::Quaternion::euler(90, 0, 0));
    auto& mountPoints = player.addComponent<bodyMountPointsSystem>();
    bodyMountPointsSystem::bodyMountPointInfo info;
    info.Name = "Chest";
    info.boneToAttach = engine::HumanBodyBones::Chest;
    info.useCustomBoneTransform = true;
    info.customBoneTransform = chest;
    bodyMountPointsSystem::objectPointInfo object;
    object.objectTransform = &point.transform();
    info.objectPointInfoList.push_back(object);
    mountPoints.bodyMountPointInfoList.push_back(info);
    registry.mainBodyMountPointsSystem = &mountPoints;
}

}  // namespace

void namePlayerLayer() {
    if (engine::LayerMask::layerToName(kPlayerCharacterLayer) != "Player")
        engine::LayerMask::setLayerName(kPlayerCharacterLayer, "Player");
}

engine::SceneObject& createPlayerTemplate() {
    engine::SceneObject& player = engine::SceneObject::createTemplate("Player");
    player.setTag("Player");

    // The motor applies its own gravity and turns the body itself.
    auto& body = player.addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    body.setUseGravity(false);
    auto& capsule = player.addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
    player.addComponent<engine::Animator>(animationLibrary().controller("locomotion"));
    if (const auto* skeleton = animationLibrary().skeleton("humanoid"))
        addPlayerBody(player, *skeleton);

    auto& router = player.addComponent<playerInputManager>();
    // The mouse turns the view by a quarter of a degree a pixel (its axis reads a tenth of the
    // pixels moved, and the camera turns 5 degrees a frame for each unit): half a turn is some
    // 720 pixels.
    router.setMouseSensitivityValue(0.5f);
    auto& motor = player.addComponent<playerController>();
    // The ground ray starts one metre above the feet and reaches 0.3 m below them, so that the
    // body stays grounded while its centre is still over the lower of two 0.22 m stairs.
    motor.rayDistance = 1.3f;
    // The ground mask leaves out the player's own layer (the ground ray starts one metre up, on
    // the top of a crouched capsule) and trigger volumes, which are not ground to stand on.
    namePlayerLayer();
    player.setLayer(kPlayerCharacterLayer);
    motor.layer = ~((1 << kPlayerCharacterLayer) | (1 << kTriggerVolumeLayer));
    motor.usingAnimator = true;
    // The player walks by default (Forward 0.5, the walk clip) and a run doubles the forward
    // amount onto the run clip.
    motor.walkSpeed = 0.5f;
    // First person switches the body's animator off: the motor then moves the body by these
    // speeds, near the walk and run clips' own (the move vector is half long while walking).
    motor.noAnimatorSpeed = 1;
    motor.noAnimatorWalkMovementSpeed = motor.noAnimatorStrafeMovementSpeed = 2.6f;
    motor.noAnimatorRunMovementSpeed = 4.5f;
    motor.noAnimatorCanRun = true;
    motor.noAnimatorCrouchMovementSpeed = motor.noAnimatorRunCrouchMovementSpeed = 2.5f;
    motor.noAnimatorWalkBackwardMovementSpeed = motor.noAnimatorStrafeBackwardMovementSpeed = 2.5f;
    motor.noAnimatorCrouchBackwardMovementSpeed = motor.noAnimatorRunCrouchBackwardMovementSpeed =
        2;
    motor.noAnimatorRunBackwardMovementSpeed = 3.5f;
    motor.maxVelocityChange = 3;
    // The motor tells the camera's head bob how the player moves (walking, running, crouching,
    // in the air), so the view bobs with his steps.
    motor.updateHeadbobState = true;
    motor.enabledRegularJump = true;
    // The player may get on vehicles and drive them.
    motor.canGetOnVehicles = true;
    motor.canDrive = true;
    motor.playerInput = &router;
    router.playerControllerManager = &motor;
    // The body's mesh, which the first-person view hides: the camera looks out from the head.
    if (engine::Transform* mesh = player.transform().find("Body"))
        motor.characterMeshGameObject = &mesh->sceneObject();
    // The capsule stands for the character: switched off and on, triggers see it anew.
    motor.mainCollider = &capsule;
    // Without its own materials the capsule keeps the default friction in the air, and a body
    // resting on a wall's top edge by the rim of its capsule never slides off.
    giveCapsuleFrictionMaterials(motor);

    // Custom gravity: the normal the motor follows, turned by gravity zones such as the planet's.
    auto& gravity = player.addComponent<gravitySystem>();
    gravity.layer = motor.layer;
    gravity.playerControllerManager = &motor;
    motor.gravityManager = &gravity;
    // The automatic crouch under low roofs (switched on by crouch zones) looks ahead at knee
    // height and 0.8 m above it.
    motor.secondRaycastOffset = engine::Vector3(0, 0.8f, 0);
    motor.raycastDistanceToAutoCrouch = 0.8f;
    motor.layerToCrouch = ~((1 << kPlayerCharacterLayer) | (1 << kTriggerVolumeLayer));

    // The character's health, which the motor's falls, crouch and state changes reach. Hits
    // leave no impact mark on him.
    auto& life = player.addComponent<health>();
    life.impactDecalIndex = -1;
    motor.healthManager = &life;
    // A fall hurts once it has lasted over 1.2 s and lands faster than 25 m/s: as much health as
    // the landing speed in metres per second times the seconds in the air. At the motor's doubled
    // gravity a fall from 22 m lasts 1.5 s, lands at 29 m/s and takes 44; the levels' short drops
    // and launch pads (the harbour's lands at 24 m/s after 1.5 s) do not hurt.
    motor.fallDamageEnabled = true;
    motor.maxTimeInAirBeforeGettingDamage = 1.2f;
    motor.minPlayerVelocityToApplyDamageThirdPerson = 25;
    motor.minPlayerVelocityToApplyDamageFirstPerson = 25;
    motor.fallingDamageMultiplier = 1;

    // The character's faction, the player's own until a character's set-up names another; the
    // level's faction table holds it.
    auto& faction = player.addComponent<characterFactionManager>();
    faction.factionName = "Player";
    faction.factionIndex = 0;

    // Grabbing and melee: the grab component hands melee weapons to the attack runner.
    auto& grab = player.addComponent<grabObjects>();
    auto& melee = player.addComponent<grabbedObjectMeleeAttackSystem>();
    grab.mainGrabbedObjectMeleeAttackSystem = &melee;
    melee.mainGrabObjects = &grab;
    melee.playerControllerManager = &motor;

    // The player modes and the clearing of what the character holds before a seat, a hiding
    // place or death takes it over; the level's systems join it as they are made.
    auto& states = player.addComponent<playerStatesManager>();
    states.playerManager = &motor;
    states.grabManager = &grab;
    states.gravityManager = &gravity;

    auto& registry = player.addComponent<playerComponentsManager>();
    registry.mainPlayerController = &motor;
    registry.mainPlayerInputManager = &router;
    registry.mainGravitySystem = &gravity;
    registry.mainGrabObjects = &grab;
    registry.mainGrabbedObjectMeleeAttackSystem = &melee;
    registry.mainPlayerStatesManager = &states;
    registry.mainHealth = &life;
    registry.mainCharacterFactionManager = &faction;
    // Projectiles stuck in the body are listed here and removed after a while.
    registry.mainProjectilesOnCharacterBodyManager =
        &player.addComponent<projectilesOnCharacterBodyManager>();
    addPlayerRagdoll(player, motor, registry);
    return player;
}

playerNavMeshSystem& addTapToMove(engine::SceneObject& player, engine::Camera& camera) {
    auto* motor = player.getComponent<playerController>();
    const engine::Vector3 feet = player.transform().position();

    // The agent only plans; the scheme carries it along with the player.
    engine::SceneObject& agentObject = engine::SceneObject::create("Player Agent");
    agentObject.transform().setPosition(feet);
    auto& agent = agentObject.addComponent<engine::NavMeshAgent>();
    agent.radius = 0.3f;
    agent.setEnabled(false);

    // The look pivot, at about head height, which the scheme turns toward the target.
    engine::SceneObject& pivot = engine::SceneObject::create("Look Pivot", &player.transform());
    pivot.transform().setLocalPosition(engine::Vector3(0, 1.5f, 0));

    // Everything but the player's own layer and the layer of trigger volumes is ground to press
    // on and to stand on: presses and ground searches would stop on a trigger's faces.
    constexpr int ground = ~((1 << kPlayerCharacterLayer) | (1 << kTriggerVolumeLayer));
    auto& nav = player.addComponent<playerNavMeshSystem>();
    nav.playerControllerManager = motor;
    nav.mainCamera = &camera;
    nav.agent = &agent;
    nav.rayCastPosition = &pivot.transform();
    nav.layerToPress = ground;
    nav.layerForGround = ground;
    nav.layerToFindGround = ground;
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainPlayerNavMeshSystem = &nav;
    return nav;
}

const char* baseLayerStateName(int shortNameHash) {
    static const char* const names[] = {"Grounded",
                                        "Crouch",
                                        "Jump",
                                        "Fall",
                                        "Land",
                                        "Strafe",
                                        "Death",
                                        "Dive",
                                        "Roll Dive",
                                        "Get Up From Back",
                                        "Get Up From Belly",
                                        "Driving"};
    for (const char* name : names)
        if (engine::StringHash::fnv1a(name) == shortNameHash) return name;
    return "";
}

}  // namespace content
