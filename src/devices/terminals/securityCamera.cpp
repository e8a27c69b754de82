/*
 * Turns a two-part mount, switches its view on and off and zooms it. Two independent blocks in the
 * frame update move the parts: one sets their rotation directly from an axis the console writes,
 * the other blends them toward angles built up from the remote-control axes. Each block keeps its
 * own pair of angles, so the remote one is seeded from the mount's present pose when control
 * starts. The entry points that switch the view or the control run the one-time setup first, so
 * they may be called before the first frame.
 */
#include "src/devices/terminals/securityCamera.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/powers/remoteControl/overrideInputManager.h"

namespace {

// An Euler angle in 0..360 read as -180..180.
float signedAngle(float degrees) {
    // 350 becomes -10, while 180 stays 180. Without this a part tilted slightly below zero would
    // read as about 350 and be clamped to the wrong limit.
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void securityCamera::start() {
    setUp();
}

void securityCamera::setUp() {
    // The setup can be reached from start or from an earlier switch request. Running it once keeps
    // a zoomed field of view from being stored as the original one.
    if (setUpDone) return;
    setUpDone = true;
    if (!cam) cam = sceneObject().getComponentInChildren<Camera>(true);
    if (Camera* view = cam.get()) {
        // A view that nobody has switched on yet is disabled here, whatever state it was placed
        // with.
        view->setEnabled(activated);
        originalFov = view->fieldOfView;
    }
    if (!overrideInput) overrideInput = getComponent<overrideInputManager>();
}

void securityCamera::update() {
    if (activated) {
        // The console's axis is applied per frame, as its sensitivity is set for.
        lookAngle += axisValues * sensitivity;
        // Limits are stored as two positive sizes, lower side first: (45, 45) allows -45 to 45.
        // The x component is the yaw, limited by clampTiltY because that part turns about the Y
        // axis.
        lookAngle.x = std::clamp(lookAngle.x, -clampTiltY.x, clampTiltY.y);
        lookAngle.y = std::clamp(lookAngle.y, -clampTiltX.x, clampTiltX.y);
        if (baseX) baseX->transform().setLocalRotation(Quaternion::euler(-lookAngle.y, 0, 0));
        if (baseY) baseY->transform().setLocalRotation(Quaternion::euler(0, lookAngle.x, 0));
    }
    if (controlOverriden) {
        // Remote control: the override's movement axis plus its look axis, both zero while that
        // input is off (or missing); the parts blend toward the angles the axes build up.
        Vector2 axis = Vector2::zero();
        if (const overrideInputManager* remote = overrideInput.get())
            axis = remote->getCustomMovementAxis() + remote->getCustomMouseAxis();
        horizontalInput = axis.x;
        verticalInput = axis.y;
        axisValues = Vector2(horizontalInput, verticalInput);
        // Here x is the pitch and y the yaw, the reverse of lookAngle. Pushing up lowers the pitch
        // angle, matching the negated pitch in the console block.
        currentLookAngle.x = std::clamp(currentLookAngle.x - verticalInput * inputRotationSpeed,
                                        -clampTiltX.x, clampTiltX.y);
        currentLookAngle.y = std::clamp(currentLookAngle.y + horizontalInput * inputRotationSpeed,
                                        -clampTiltY.x, clampTiltY.y);
        currentBaseXRotation = Quaternion::euler(currentLookAngle.x, 0, 0);
        currentBaseYRotation = Quaternion::euler(0, currentLookAngle.y, 0);
        // The share of the remaining turn covered this frame: 0.02 s at speed 10 gives 0.2, so the
        // part slows as it nears its angle.
        const float blend = Time::deltaTime() * overrideRotationSpeed;
        if (baseX)
            baseX->transform().setLocalRotation(
                Quaternion::slerp(baseX->transform().localRotation(), currentBaseXRotation, blend));
        if (baseY)
            baseY->transform().setLocalRotation(
                Quaternion::slerp(baseY->transform().localRotation(), currentBaseYRotation, blend));
    }
}

void securityCamera::changeCameraState(bool state) {
    setUp();
    activated = state;
    if (Camera* view = cam.get()) {
        view->setEnabled(state);
        // Zoom does not outlast a viewing session, but lookAngle does: the camera points where it
        // was left when it is watched again.
        if (!state) view->fieldOfView = originalFov;
    }
}

void securityCamera::setZoom(float mult) {
    Camera* view = cam.get();
    if (!view) return;
    // A negative factor narrows the view. With speed 20, a factor of -1 over 0.02 s takes 0.4
    // degrees off, down to zoomLimit.x at the lowest.
    view->fieldOfView = std::clamp(view->fieldOfView + Time::deltaTime() * mult * zoomSpeed,
                                   zoomLimit.x, zoomLimit.y);
}

void securityCamera::overrideControlState(bool state) {
    setUp();
    // An override input added after the camera's first frame is found when control starts.
    if (state && !overrideInput) overrideInput = getComponent<overrideInputManager>();
    controlOverriden = state;
    if (state) {
        // Start from the parts' present pitch and yaw.
        currentLookAngle.x =
            baseX ? signedAngle(baseX->transform().localRotation().eulerAngles().x) : 0;
        currentLookAngle.y =
            baseY ? signedAngle(baseY->transform().localRotation().eulerAngles().y) : 0;
        return;
    }
    currentLookAngle = Vector2::zero();
    // The last remote axis must not linger, or a camera that is still activated would go on
    // turning by it in the console block.
    axisValues = Vector2::zero();
}

const engine::MessageTable* securityCamera::messageTable() const {
    using self = securityCamera;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("changeCameraState", &self::changeCameraState)
            .add("setZoom", &self::setZoom)
            .add("startOverride", &self::startOverride)
            .add("stopOverride", &self::stopOverride);
    return &table;
}
