// The sway reset that brings the weapon mesh back onto the weapon, the periodic offset of bob
// and idle, the sway pause, and recoil started or ended from outside a shot.
#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/IKWeaponSystem.h"
#include "src/combat/playerWeaponSystem.h"
#include "src/combat/playerWeaponsManager.h"

// Needs the aim to be finished: aiming set and no aim movement in process. Without a manager the
// third-person recoil is used.
void IKWeaponSystem::startRecoilFromExternalFunction() {
    if (!aiming || aimingWeaponInProcess) return;
    const playerWeaponsManager* manager = weaponsManager.get();
    startRecoil(!(manager && manager->firstPersonActive));
}

// Cuts off the current movement at any point and returns from where the weapon then is, skipping
// the rest of the kick.
void IKWeaponSystem::endRecoil(bool isThirdPersonView) {
    stopWeaponMovement();
    weaponMovement = startTask(recoilMovementForward(isThirdPersonView));
}

// Each axis swings between plus and minus amount * multiplier on its own sine. At speed 2 a full
// swing takes about 3.14 seconds.
Vector3 IKWeaponSystem::getSwayPosition(Vector3 speed, Vector3 amount, float multiplier) {
    const float t = engine::Time::time();
    currentSwayPosition =
        Vector3(amount.x * std::sin(speed.x * t), amount.y * std::sin(speed.y * t),
                amount.z * std::sin(speed.z * t)) *
        multiplier;
    return currentSwayPosition;
}

void IKWeaponSystem::resetSwayValue() {
    // Shares its handle with the mesh move: starting either stops the other.
    stopTask(weaponMeshMovement);
    weaponMeshMovement = startTask(resetSwayValueTask());
}

// The flag must be cleared here because a stopped task never reaches its own last line.
void IKWeaponSystem::stopResetSwayValue() {
    stopTask(weaponMeshMovement);
    resetingWeaponSwayValue = false;
}

engine::Task IKWeaponSystem::resetSwayValueTask() {
    playerWeaponSystem* firearm = weaponSystemManager.get();
    // The mesh is looked up again for each reset; if the firearm offers none, the transform
    // already held is used.
    if (SceneObject* mesh = firearm ? firearm->weaponSettings.weaponMesh.get() : nullptr)
        weaponSwayTransform = &mesh->transform();
    Transform* mesh = weaponSwayTransform.get();
    if (!mesh) co_return;
    resetingWeaponSwayValue = true;
    float speed = fullBodyAwarenessActive && currentSwayInfoAssigned
                      ? currentSwayInfo.resetSwayValueSpeed
                      : currentViewRecord().aimMovementSpeed;
    // Keeps the division below from meeting a zero speed.
    speed = std::max(speed, 0.0001f);
    const float d = Vector3::distance(mesh->position(), transform().position());
    // A mesh already in place may still need to turn, so a tiny distance counts as 1. At speed 2,
    // a distance of 0.5 takes 0.25 s and one of 0.005 takes 0.5 s.
    const float duration = (d < 0.01f ? 1.0f : d) / speed;
    float t = 0, elapsed = 0;
    for (;;) {
        const float dt = engine::Time::deltaTime();
        t += dt / duration;
        // Blends from the current pose with a growing t, so the mesh gets home early: steps of t
        // 0.1 and 0.2 leave 0.9 * 0.8 = 0.72 of the offset.
        mesh->setLocalPosition(Vector3::slerp(mesh->localPosition(), Vector3::zero(), t));
        mesh->setLocalRotation(Quaternion::slerp(mesh->localRotation(), Quaternion::identity(), t));
        elapsed += dt;
        const bool home = Quaternion::angle(mesh->localRotation(), Quaternion::identity()) < 0.2f &&
                          mesh->localPosition().magnitude() < 0.01f;
        // The time limit ends the task even if something else keeps moving the mesh.
        if (home || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
    resetingWeaponSwayValue = false;
}

void IKWeaponSystem::checkIfResetWeaponSway() {
    checkIfResetWeaponSway(false);
}

// Passing true drops the need to be aiming. In first person no reset starts either way.
void IKWeaponSystem::checkIfResetWeaponSway(bool ignoreIfAiming) {
    if ((ignoreIfAiming || aiming) && !managerInFirstPerson()) resetSwayValue();
}
