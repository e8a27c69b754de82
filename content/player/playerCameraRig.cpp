#include "content/player/playerCameraRig.h"

#include "content/scenes/playerTemplate.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

cameraStateInfo cameraState(const char* name, Vector3 pivot, Vector3 camera, float fov,
                            Vector2 limits = Vector2(-50, 60)) {
    cameraStateInfo s;
    s.Name = name;
    s.pivotPositionOffset = pivot;
    s.camPositionOffset = camera;
    s.yLimits = limits;
    s.initialFovValue = fov;
    s.maxFovValue = fov + 10;
    s.fovTransitionSpeed = 40;
    return s;
}

// Leaning rolls the view about the hips, `height` above the player's feet: the head comes out
// sideways past a corner, less when a wall stands close on that side.
cameraStateInfo leaning(cameraStateInfo s, float height) {
    s.leanEnabled = true;
    s.maxLeanAngle = 18;
    s.leanSpeed = 8;
    s.leanResetSpeed = 8;
    s.leanRaycastDistance = 0.6f;
    s.leanAngleOnSurfaceFound = 5;
    s.leanHeight = height;
    return s;
}

headBob::bobStates bobState(const char* name, headBob::bobTransformType style, Vector3 amount,
                            Vector3 speed, float smooth) {
    headBob::bobStates s;
    s.Name = name;
    s.bobTransformStyle = style;
    s.enableBobIn = headBob::viewTypes::both;
    s.eulAmount = amount;
    s.eulSpeed = speed;
    s.eulSmooth = smooth;
    s.posAmount = amount * 0.004f;
    s.posSpeed = speed;
    s.posSmooth = smooth;
    return s;
}

}  // namespace

playerCamera& addPlayerCamera(SceneObject& player) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();

    // Built inactive, so that the rig's creation step sees its states and links.
    SceneObject& rig = SceneObject::create("Player Camera");
    rig.setActive(false);
    rig.transform().setPosition(player.transform().position());
    SceneObject& pivot = SceneObject::create("Pivot Camera", &rig.transform());
    SceneObject& holder = SceneObject::create("Camera Holder", &pivot.transform());
    SceneObject& view = SceneObject::create("Main Camera", &holder.transform());
    // The lean pivot pair the pivot hangs from while the view leans.
    SceneObject& lean = SceneObject::create("Lean Pivot", &rig.transform());
    SceneObject& leanChild = SceneObject::create("Lean Pivot Child", &lean.transform());
    // Turned toward the locked-on target each frame; the rig turns the view along it.
    SceneObject& lockOnLook = SceneObject::create("Lock On Direction");
    view.setTag("MainCamera");
    auto& lens = view.addComponent<engine::Camera>();
    lens.nearClipPlane = 0.02f;

    // The head bob sits on the scene camera, on top of the holder that collision moves.
    auto& bob = view.addComponent<headBob>();
    bob.headBobEnabled = true;
    bob.externalShakeEnabled = true;
    bob.firstPersonMode = false;
    bob.playerControllerManager = motor;
    bob.externalForceStateName = "External Force";
    bob.staticIdleName = "Static Idle";
    bob.dynamicIdleName = "Dynamic Idle";
    bob.currentState = "Static Idle";
    bob.resetSpeed = 5;
    using style = headBob::bobTransformType;
    bob.bobStatesList = {
        bobState("Static Idle", style::none, {}, {}, 0),
        bobState("Dynamic Idle", style::onlyRotation, {0.3f, 0.3f, 0}, {1.2f, 0.8f, 0}, 2),
        bobState("Walking", style::onlyRotation, {0.6f, 0.4f, 0.3f}, {9, 4.5f, 4.5f}, 6),
        bobState("Running", style::onlyRotation, {1.2f, 0.8f, 0.6f}, {14, 7, 7}, 8),
        // A run in third person is a sprint: the rig asks for its shake by this name instead.
        bobState("Sprint Shake", style::onlyRotation, {1.2f, 0.8f, 0.6f}, {14, 7, 7}, 8),
        bobState("Crouching", style::onlyRotation, {0.4f, 0.3f, 0.2f}, {6, 3, 3}, 6),
        bobState("Run Crouching", style::onlyRotation, {0.8f, 0.5f, 0.4f}, {10, 5, 5}, 6),
        bobState("Air", style::none, {}, {}, 0),
        bobState("Jump Start", style::none, {}, {}, 0),
        bobState("Jump End", style::none, {}, {}, 0),
        bobState("Shaking", style::onlyRotation, {1.5f, 1.5f, 1}, {30, 30, 30}, 10),
        bobState("High Shaking", style::onlyRotation, {3, 3, 2}, {40, 40, 40}, 12),
        bobState("External Force", style::onlyRotation, {}, {}, 0),
    };

    auto& camera = rig.addComponent<playerCamera>();
    camera.pivotCameraTransform = &pivot.transform();
    camera.mainCameraTransform = &holder.transform();
    camera.mainCameraParent = &holder.transform();
    camera.mainCamera = &lens;
    camera.playerControllerGameObject = &player;
    camera.playerInput = router;
    camera.playerControllerManager = motor;
    camera.headBobManager = &bob;
    camera.cameraCanBeUsed = true;
    camera.pivotLeanTransform = &lean.transform();
    camera.pivotLeanChildTransform = &leanChild.transform();
    // The lock-on finds the nearest character on screen within 25 m and turns the view to it.
    // Characters share the player's layer; hostile ones carry no tag of their own (or
    // "enemy"), while the player's friends are tagged "friend" and never locked onto.
    camera.lookAtTargetEnabled = true;
    camera.lookAtTargetTransform = &lockOnLook.transform();
    camera.useLayerToSearchTargets = true;
    camera.layerToLook = 1 << player.layer();
    camera.tagToLookList = {"Untagged", "enemy"};
    camera.maxDistanceToFindTarget = 25;
    camera.lookOnlyIfTargetOnScreen = true;
    camera.lookAtTargetSpeed = 4;
    // Walls and ground block the camera; the player's own capsule and trigger volumes do not.
    camera.settings.layer = ~((1 << player.layer()) | (1 << kTriggerVolumeLayer));
    camera.settings.zoomEnabled = true;
    camera.fovChangeSpeed = 40;
    camera.smoothBetweenState = 0.1f;
    camera.currentStateName = "Third Person";
    const Vector3 head(0, 1.6f, 0), crouchedHead(0, 1.0f, 0);
    camera.playerCameraStates = {
        leaning(cameraState("Third Person", head, {0, 0.3f, -3}, 60), 1.0f),
        leaning(cameraState("First Person", {0, 1.65f, 0.1f}, {0, 0, 0}, 70, {-80, 80}), 1.0f),
        leaning(cameraState("Third Person Crouch", crouchedHead, {0, 0.3f, -2.6f}, 60), 0.5f),
        leaning(cameraState("First Person Crouch", {0, 1.05f, 0.1f}, {0, 0, 0}, 70, {-80, 80}),
                0.5f),
        cameraState("Aim Right", head, {0.6f, 0.1f, -1.4f}, 50),
        cameraState("Aim Left", head, {-0.6f, 0.1f, -1.4f}, 50),
        cameraState("Aim Right Crouch", crouchedHead, {0.6f, 0.1f, -1.4f}, 50),
        cameraState("Aim Left Crouch", crouchedHead, {-0.6f, 0.1f, -1.4f}, 50),
        cameraState("Move Away", head, {0, 0.8f, -5}, 60),
    };
    rig.setActive(true);

    // The motor moves the player along the rig's forward and the holder's right.
    if (motor) {
        motor->playerCameraGameObject = &rig;
        motor->playerCameraTransform = &rig.transform();
        motor->mainCameraTransform = &holder.transform();
        motor->playerCameraManager = &camera;
    }
    if (auto* registry = player.getComponent<playerComponentsManager>()) {
        registry->mainPlayerCamera = &camera;
        registry->mainHeadBob = &bob;
    }
    return camera;
}

}  // namespace content
