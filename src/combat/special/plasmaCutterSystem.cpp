/*
 * Turns one rotor transform about its z axis, either by instant steps or by a task that blends it
 * toward a chosen angle. changeRotorRotation() picks the angle, raises the rotate event and starts
 * the task. While `rotating` is set, further calls are dropped without an event.
 */
#include "src/combat/special/plasmaCutterSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void plasmaCutterSystem::start() {
    if (Transform* rotor = mainRotor.get())
        rotor->setLocalEulerAngles(Vector3(0, 0, initialRotorRotation));
}

void plasmaCutterSystem::rotateRotorToRight() {
    if (Transform* rotor = mainRotor.get()) rotor->rotate(Vector3(0, 0, manualRotationAmount));
}

void plasmaCutterSystem::rotateRotorToLeft() {
    if (Transform* rotor = mainRotor.get()) rotor->rotate(Vector3(0, 0, -manualRotationAmount));
}

void plasmaCutterSystem::changeRotorRotation() {
    if (rotating) return;
    float angle = angleRotationAmount;
    if (useFixedVerticalHorizontalRotations) {
        // The flag starts false, so the first toggled turn goes to 90, the second to 0, the third
        // to 90.
        angle = rotationToggleState ? 0 : 90;
        rotationToggleState = !rotationToggleState;
    } else if (angle > 360) {
        angle = 360 - angle;
    }
    eventOnRotateWeapon.invoke();
    stopChangeRotorRotation();
    rotateCoroutine = startTask(stopChangeRotorRotationCoroutine(angle));
}

void plasmaCutterSystem::stopChangeRotorRotation() {
    stopTask(rotateCoroutine);
    rotating = false;
}

engine::Task plasmaCutterSystem::stopChangeRotorRotationCoroutine(float angle) {
    Transform* rotor = mainRotor.get();
    // Leaving before `rotating` is set keeps a missing rotor from blocking later calls.
    if (!rotor) co_return;
    rotating = true;
    const Quaternion target = Quaternion::euler(0, 0, angle);
    float factor = 0, timer = 0;
    while (true) {
        // The blend starts from the current rotation with a growing factor: steps of 0.2 leave 80%
        // of the turn, then about 48% (0.8 * 0.6).
        factor += Time::deltaTime() * rotationSpeed;
        rotor->setLocalRotation(
            Quaternion::lerp(rotor->localRotation(), target, std::min(factor, 1.0f)));
        // Counts double time, so the turn ends after about one second even if the target is not
        // reached.
        timer += Time::deltaTime() * 2;
        const Quaternion now = rotor->localRotation();
        // Opposite-signed quaternions describe the same rotation, hence the absolute value.
        const float dot = std::fabs(Quaternion::dot(now, target));
        if (Quaternion::angle(now, target) < 0.2f || dot > 0.999999f || timer > 2) break;
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    rotating = false;
}

const engine::MessageTable* plasmaCutterSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("firePlasmaCutter", &plasmaCutterSystem::firePlasmaCutter)
            .add("rotateRotorToRight", &plasmaCutterSystem::rotateRotorToRight)
            .add("rotateRotorToLeft", &plasmaCutterSystem::rotateRotorToLeft)
            .add("changeRotorRotation", &plasmaCutterSystem::changeRotorRotation)
            .add("stopChangeRotorRotation", &plasmaCutterSystem::stopChangeRotorRotation);
    return &table;
}
