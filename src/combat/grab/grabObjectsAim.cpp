// The grab component's per-frame search: the aim ray that finds candidates while the character
// aims, the closest physical candidate of each physics step, and the frame's work on a held
// object (turning it with the look axis, gears).
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurableJoint.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/render/particleSystem.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/grab/grabObjectParent.h"
#include "src/combat/grab/grabObjects.h"
#include "src/core/physics/railMechanism.h"
#include "src/core/physics/rotatoryGear.h"
#include "src/devices/props/movableDoor.h"
#include "src/input/playerInputManager.h"

namespace {
// Degrees per second a held gear turns.
constexpr float kGearTurnSpeed = 150;
}  // namespace

// update() calls this before it tests whether anything is carried, so it also runs with empty
// hands. The held-object steps are then skipped and the aim search still gets its turn. With
// carryingPhysicalObject set, the floating steps are left out, but turning by the look axis still
// works while objectHeld is set.
void grabObjects::updateFloatingAndAim() {
    SceneObject* held = objectHeld.get();
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    // The pivot is the object's own position, so it spins in place and does not orbit the viewer.
    // The axes are the viewer's, which keeps the turn matched to the screen however the object
    // lies. With rotateSpeed 3, an axis value of (2, 1) turns it by -6 about the view's up and
    // then by 3 about its right.
    if (rotatingObject && held) {
        if (playerInputManager* input = playerInput.get()) axisValues = input->getPlayerMouseAxis();
        held->transform().rotateAround(held->transform().position(), eye.up(),
                                       -axisValues.x * rotateSpeed);
        held->transform().rotateAround(held->transform().position(), eye.right(),
                                       axisValues.y * rotateSpeed);
    }
    if (held && !carryingPhysicalObject) {
        playerCamera* camera = playerCameraManager.get();
        if (camera && (camera->is2_5ViewActive() || camera->isTopdownViewEnabled()))
            holdDistance = 0;
        // A player turning the object by hand takes precedence, otherwise this pull toward the
        // view would undo the turn each frame. The step is a share of the remaining angle: with
        // rotationSpeed 10 and a frame of 0.02 s, a fifth of it is covered.
        if (regularObject && !rotatingObject &&
            ((grabInFixedPosition && rotateToCameraInFixedPosition) ||
             (!grabInFixedPosition && rotateToCameraInFreePosition)))
            held->transform().setRotation(
                Quaternion::slerp(held->transform().rotation(), eye.rotation(),
                                  engine::Time::deltaTime() * rotationSpeed));
        if (rail) moveHeldRail(*held, eye);
        if (gear)
            held->transform().rotate(Vector3(0, 0, kGearTurnSpeed * engine::Time::deltaTime()));
        // A rail or a gear on a joint is swung as a door as well.
        if (usingDoor) swingHeldDoor(*held);
        // The powers mode's smoke points back at the grab zone and streams faster the
        // farther the object floats from it.
        if (SceneObject* trail = smoke.get();
            trail && currentGrabMode == grabMode::powers && grabZoneTransform) {
            // The speed is half the distance, so smoke 4 units from the zone streams at 2. Child
            // effects get the same value, and it is computed again each frame because both ends
            // move.
            const Vector3 zone = grabZoneTransform->position();
            trail->transform().lookAt(zone);
            const float speed = Vector3::distance(trail->transform().position(), zone) * 0.5f;
            for (engine::ParticleSystem* effect :
                 trail->getComponentsInChildren<engine::ParticleSystem>())
                effect->main.startSpeed = engine::MinMaxCurve(speed);
        }
    }
    updateAimRaySearch();
    // Covers a panel left open when aiming ended without the aim search closing it. A physical
    // candidate keeps the panel, and the flag is cleared along with it so that this runs once.
    if (showCurrentObjectWeight && weigthPanelActive && !aiming &&
        !currentPhysicalObjectToGrabFound) {
        if (weightPanel) weightPanel->setActive(false);
        weigthPanelActive = false;
    }
    // Aiming in a locked view with its own cursor: the grab cursor sits on that cursor.
    if (aiming && cursorRectTransform)
        if (const playerCamera* camera = playerCameraManager.get();
            camera && !camera->isCameraTypeFree() && camera->currentLockedCameraCursor)
            cursorRectTransform->setPosition(camera->currentLockedCameraCursor->position());
}

// Compares the angle between the rail and the view with railAngle, the angle stored when the view
// ray last hit the rail. A smaller angle moves it along its forward axis, a larger one moves it
// back.
void grabObjects::moveHeldRail(SceneObject& held, const Transform& eye) {
    // Turning the view away from the rail's resting angle slides it along its own axis.
    const float angle = Vector3::angle(held.transform().forward(), eye.forward());
    float direction = 0;
    if (angle <= railAngle - 5)
        direction = 1;
    else if (angle >= railAngle + 5)
        direction = -1;
    // The ray starts at the hold transform: in the 2.5D and top-down views that is the look
    // direction, not the camera far above or beside the play plane.
    engine::RaycastHit onRail;
    // Looking straight at the rail means it has caught up with the view, so the present angle
    // becomes the new resting angle and the rail stops. A hit on some other object does not count.
    if (engine::Physics::raycast(getHoldOrigin(), eye.forward(), onRail, maxDistanceGrab,
                                 layer.value) &&
        onRail.collider && &onRail.collider->sceneObject() == &held) {
        railAngle = angle;
        direction = 0;
    }
    // Within 10 degrees the rail rests, whatever was chosen above. With railAngle 40, a view angle
    // of 33 picks direction 1 but differs by 7 and gives no motion, while 28 differs by 12 and
    // slides the rail forward.
    if (std::fabs(angle - railAngle) <= 10) direction = 0;
    // Without a rail component the speed is 0 and the rail stays where it is.
    const railMechanism* railPart = currentRailMechanism.get();
    const float speed = railPart ? railPart->displaceRailSpeed : 0;
    held.transform().setPosition(held.transform().position() +
                                 held.transform().forward() *
                                     (direction * speed * engine::Time::deltaTime()));
}

// Needs both the door and its joint. The vertical look axis drives the swing, signed and scaled by
// the y part of the joint's axis, so a joint whose axis has no y part does not swing.
void grabObjects::swingHeldDoor(SceneObject& held) {
    const movableDoor* door = currentMovableDoor.get();
    const engine::ConfigurableJoint* joint = currentConfigurableJoint.get();
    if (!door || !joint) return;
    const Vector2 look = playerInput ? playerInput->getPlayerMouseAxis() : Vector2::zero();
    const float v = joint->axis().y * look.y;
    Transform& t = held.transform();
    // With up at (0, 1, 0), a y angle of 30 and v at 2, just the y angle changes and clampUpAngle
    // gets 32. The slerp then covers part of the way, so the door eases toward the target.
    const Vector3 e = t.localEulerAngles();
    const Vector3 up = t.up();
    // The turn about the door's up axis stays inside its limits (angles read in 0..360).
    const Vector3 target(e.x + v * up.x, door->clampUpAngle(e.y + v * up.y), e.z + v * up.z);
    t.setLocalRotation(Quaternion::slerp(t.localRotation(), Quaternion::euler(target),
                                         engine::Time::deltaTime() * door->rotationSpeed));
}

// Works on changes: the raycast runs each frame, but shader, weight panel and cursor are touched
// when the object under the ray differs from the last one. Holding something, or having a physical
// candidate, stops the search.
void grabObjects::updateAimRaySearch() {
    if (!aiming || objectHeld || currentPhysicalObjectToGrabFound || !grabObjectsEnabled) return;
    const Transform& eye = mainCameraTransform ? *mainCameraTransform : transform();
    // The objectFocus guard makes this run once per loss of focus, so repeated misses do not
    // switch the cursor and shader again.
    const auto loseFocus = [this] {
        if (!objectFocus) return;
        enableOrDisableFoundObjectToGrabCursor(false);
        objectFocus = false;
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
        checkDisableWeightPanel();
    };
    if (!engine::Physics::raycast(eye.position(), eye.forward(), hit, maxDistanceGrab,
                                  layer.value)) {
        // Forgetting the object matters as much as dropping the focus: if the ray returns to the
        // same object, the equality test below must not take it for unchanged.
        loseFocus();
        currentObjectToGrabFound = nullptr;
        return;
    }
    SceneObject* found = &hit.collider->sceneObject();
    if (found == currentObjectToGrabFound.get()) return;
    // Stored before the type test, so a rejected object is also remembered and is not tested again
    // while the ray stays on it.
    currentObjectToGrabFound = found;
    if (!checkTypeObject(found)) {
        loseFocus();
        return;
    }
    // The collider hit may be just a part. A character or vehicle owning it wins, then the object
    // named by a grabObjectParent, and last the part itself. Shader and weight use this target,
    // while currentObjectToGrabFound keeps the part that was hit.
    SceneObject* target = applyDamage::getCharacterOrVehicle(found);
    if (!target)
        if (auto* parentPart = found->getComponent<grabObjectParent>())
            target = parentPart->getObjectToGrab();
    if (!target) target = found;
    if (!objectInphysicalObjectToGrabFoundList(target)) {
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
        checkIfSetNewShaderToObjectToGrabFound(target);
    }
    if (!useInfiniteStrength) checkObjectWeight(target);
    if (!objectFocus) {
        enableOrDisableFoundObjectToGrabCursor(true);
        objectFocus = true;
    }
}

// Stores the closest candidate before the icon tests, so currentPhysicsObjectElement is kept up to
// date even when no icon or camera is available.
void grabObjects::updatePhysicalCandidates() {
    if (!elementsOnPhysicalObjectsFoundList || physicalObjectToGrabFoundList.empty()) return;
    SceneObject* closest = getClosestPhysicalObjectToGrab();
    if (!closest) return;
    currentPhysicsObjectElement = closest;
    if (!showGrabObjectIconEnabled || !grabObjectIcon || !playerCameraManager) return;
    engine::Camera* camera = playerCameraManager->getMainCamera();
    if (!camera) return;
    currentIconPosition = closest->transform().position();
    engine::RectTransform* icon = iconRectTransform.get();
    if (usingScreenSpaceCamera) {
        // Viewport coordinates run from 0 to 1, and z above 0 means in front of the camera. The
        // canvas position is measured from the centre: x 0.75 on a canvas 1920 wide, with half of
        // 960, gives 480.
        const Vector3 point = camera->worldToViewportPoint(currentIconPosition);
        targetOnScreen = point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
        if (targetOnScreen && icon) {
            iconPosition2d = Vector2(point.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                                     point.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
            icon->anchoredPosition = iconPosition2d;
        }
    } else {
        const Vector3 point = camera->worldToScreenPoint(currentIconPosition);
        targetOnScreen = point.z > 0 && point.x > 0 && point.x < camera->pixelWidth() &&
                         point.y > 0 && point.y < camera->pixelHeight();
        if (targetOnScreen && grabObjectIcon)
            grabObjectIcon->transform().setPosition(Vector3(point.x, point.y, 0));
    }
    // Switches on a change of visibility alone. An icon that goes off screen keeps its last
    // position until it is shown again.
    if (targetOnScreen != grabObjectIconActive) enableOrDisableIconButton(targetOnScreen);
}
