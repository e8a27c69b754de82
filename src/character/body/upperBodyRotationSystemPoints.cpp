// The rotation points of the held weapons (or of a power): while the bend runs they follow the
// pitch (or the whole orientation) of `weaponRotationPointToFollow`; otherwise they return to
// their rest rotation, and `usingWeaponRotationPoint` clears once they are there.
#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "src/character/body/upperBodyRotationSystem.h"

using engine::Transform;

namespace {
bool atRest(const Transform& point) {
    return Quaternion::dot(point.localRotation(), Quaternion::identity()) > Quaternion::kEqualDot;
}

// One Euler angle (0..360) mapped as a pitch: above 180 it reads as an upward turn of
// (360 - angle), otherwise as a downward one, each divided, optionally capped, and signed.
float mapAngle(float angle, float upDivisor, bool useUpCap, float upCap, float downDivisor,
               bool useDownCap, float downCap, int direction) {
    if (angle > 180) {
        float v = (360 - angle) / upDivisor;
        if (useUpCap) v = std::clamp(v, 0.0f, upCap);
        return v * static_cast<float>(-direction);
    }
    float v = angle / downDivisor;
    if (useDownCap) v = std::clamp(v, 0.0f, downCap);
    return v * static_cast<float>(direction);
}
}  // namespace

void upperBodyRotationSystem::checkWeaponRotationPoint() {
    currentDeltatime = engine::Time::smoothDeltaTime();
    Transform* follow = weaponRotationPointToFollow.get();
    if (IKUpperBodyActive && weaponRotationPointToFollowLocated && follow) {
        currentRotation = follow->localEulerAngles().x;
        const auto handle = [&](Transform* point, const weaponRotationPointInfo& info,
                                int direction) {
            if (!point) return;
            if (followFullRotationPointDirection)
                updateFullRotationPoint(*follow, *point, info.rotationPointSpeed, currentDeltatime);
            else
                followPitch(*point, info, direction);
        };
        if (usingDualWeapon) {
            handle(currentRightWeaponRotationPoint.get(), rightRotationPointInfo,
                   currentRightRotationDirection);
            handle(currentLeftWeaponRotationPoint.get(), leftRotationPointInfo,
                   currentLeftRotationDirection);
        } else {
            handle(currentWeaponRotationPoint.get(), rotationPointInfo, currentRotationDirection);
        }
        return;
    }

    const auto returnToRest = [&](Transform& point, const weaponRotationPointInfo& info) {
        point.setLocalRotation(Quaternion::lerp(point.localRotation(), Quaternion::identity(),
                                                currentDeltatime * info.rotationPointSpeed));
    };
    if (usingDualWeapon) {
        Transform* right = currentRightWeaponRotationPoint.get();
        Transform* left = currentLeftWeaponRotationPoint.get();
        // Judged before this step's move, so the flag clears on the step after both arrive.
        const bool rightAtRest = !right || atRest(*right);
        const bool leftAtRest = !left || atRest(*left);
        if (!rightAtRest) returnToRest(*right, rightRotationPointInfo);
        if (!leftAtRest) returnToRest(*left, leftRotationPointInfo);
        if (rightAtRest && leftAtRest) usingWeaponRotationPoint = false;
        return;
    }
    Transform* point = currentWeaponRotationPoint.get();
    // No point to return: nothing is left to drive.
    if (!point || atRest(*point))
        usingWeaponRotationPoint = false;
    else
        returnToRest(*point, rotationPointInfo);
}

void upperBodyRotationSystem::followPitch(Transform& point, const weaponRotationPointInfo& info,
                                          int direction) {
    rotationXValue =
        mapAngle(currentRotation, info.rotationUpPointAmountMultiplier, info.useRotationUpClamp,
                 info.rotationUpClampAmount, info.rotationDownPointAmountMultiplier,
                 info.useRotationDownClamp, info.rotationDownClamp, direction);
    point.setLocalRotation(Quaternion::lerp(point.localRotation(),
                                            Quaternion::euler(rotationXValue, 0, 0),
                                            currentDeltatime * info.rotationPointSpeed));
}

void upperBodyRotationSystem::updateFullRotationPoint(Transform& rotationPointToFollow,
                                                      Transform& currentRotationPoint,
                                                      float rotationPointSpeed, float) {
    const Transform* parent = currentRotationPoint.parent();
    const Quaternion parentRotation = parent ? parent->rotation() : Quaternion::identity();
    const Quaternion target =
        Quaternion::inverse(parentRotation) *
        Quaternion::lookRotation(rotationPointToFollow.forward(), Vector3::up());
    Vector3 angles = target.eulerAngles();
    if (useFollowFullRotationClamp) {
        // The single point's sign serves the two points of dual weapons as well.
        const Vector3& m = followFullRotationPointMultipliers;
        const auto axis = [&](float angle, float divisor, Vector2 caps) {
            return mapAngle(angle, divisor, true, caps.x, divisor, true, caps.y,
                            currentRotationDirection);
        };
        angles = Vector3(axis(angles.x, m.x, followFullRotationClampX),
                         axis(angles.y, m.y, followFullRotationClampY),
                         axis(angles.z, m.z, followFullRotationClampZ));
    }
    const float factor =
        useSmoothRotationPointValue ? smoothRotationPointValue : currentTime * rotationPointSpeed;
    currentRotationPoint.setLocalRotation(
        Quaternion::lerp(currentRotationPoint.localRotation(), Quaternion::euler(angles), factor));
}
