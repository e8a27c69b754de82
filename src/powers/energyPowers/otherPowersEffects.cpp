// What a power shot does besides its projectile: particles at the shoot point, camera shake,
// hand recoil, the muzzle flash, and the callbacks of powers that fire no projectile.
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "src/camera/headBob.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/powers/energyPowers/otherPowers.h"

// Gives a shot its feedback, with each step reading the current power at the moment of the call
// and doing nothing when there is no power or it leaves that effect off. A paid shot runs the
// ability callback first, then the shake, and the recoil at the end, while the particles come from
// the code that spawns the projectile. A homing volley asks for particles and recoil once for the
// whole volley. The muzzle flash outlives its call as a task, and its handle is kept so that the
// next flash can replace it.
void otherPowers::createShootParticles() {
    const Powers* power = getCurrentPower();
    engine::Transform* shootPoint = shootsettings.shootZone.get();
    if (!power || !power->shootParticles || !shootPoint) return;
    // The burst points along the camera's aim; the shoot point's own forward serves only when
    // there is no camera.
    const Vector3 forward =
        mainCameraTransform ? mainCameraTransform->forward() : shootPoint->forward();
    const Quaternion facing = Quaternion::lookRotation(forward, Vector3::up());
    SceneObject* prefab = power->shootParticles.get();
    if (projectilesPoolEnabled)
        QRN_PoolingSystem::Spawn(prefab, shootPoint->position(), facing,
                                 maxAmountOfPoolElementsOnWeapon);
    else
        engine::instantiate(*prefab, shootPoint->position(), facing);
}

void otherPowers::checkPowerShake() {
    const Powers* power = getCurrentPower();
    headBob* bob = headBobManager.get();
    if (!power || !power->useShake || !bob) return;
    // With one setting for both views the third person values are used and the per-view flags are
    // not read. Otherwise a view whose flag is off gets no shake.
    if (power->sameValueBothViews)
        bob->setShotShakeState(power->thirdPersonShakeInfo);
    else if (firstPersonActive && power->useShakeInFirstPerson)
        bob->setShotShakeState(power->firstPersonShakeInfo);
    else if (!firstPersonActive && power->useShakeInThirdPerson)
        bob->setShotShakeState(power->thirdPersonShakeInfo);
}

void otherPowers::activatePowerHandRecoil() {
    const Powers* power = getCurrentPower();
    if (!power || !power->useRecoil) return;
    if (IKSystem* ik = IKSystemManager.get())
        ik->startRecoil(power->recoilSpeed, power->recoilAmount);
}

// Press and release both arrive here through shootPaidPower. powerShoot lets the release of an
// ability with an up action past the fire rate, so a quick tap still reaches the up callback.
void otherPowers::checkPowerAbility(bool keyDown) {
    Powers* power = getCurrentPower();
    if (!power || !power->powerWithAbility) return;
    if (keyDown && power->useDownButton) power->downButtonAction.invoke();
    if (!keyDown && power->useUpButton) power->upButtonAction.invoke();
}

void otherPowers::activateSecondaryAction() {
    Powers* power = getCurrentPower();
    if (power && power->useSecondaryAction) power->secondaryAction.invoke();
}

// The input gate lives here alone: activateSecondaryAction checks nothing but the power. Without a
// player controller the close combat test simply passes.
void otherPowers::inputActivateSecondaryAction() {
    const playerController* motor = playerControllerManager.get();
    if (otherPowersInputPaused || (motor && motor->closeCombatAttackInProcess) ||
        playerCurrentlyBusy || !powersModeActive)
        return;
    activateSecondaryAction();
}

namespace {

engine::Task flashFor(Ref<engine::Light> light, float seconds) {
    if (engine::Light* l = light.get()) l->sceneObject().setActive(true);
    co_await engine::waitForSeconds(seconds);
    // The light is looked up again because it may have been destroyed during the wait; a pointer
    // kept across the wait could dangle.
    if (engine::Light* l = light.get()) l->sceneObject().setActive(false);
}

}  // namespace

void otherPowers::enableMuzzleFlashLight() {
    const Powers* power = getCurrentPower();
    if (!power || !power->useMuzzleFlash || !power->muzzleFlahsLight) return;
    // A new shot restarts the flash rather than stacking a second one.
    stopTask(muzzleFlashTask);
    // With a flash of 0.1 s and a second shot 0.06 s after the first, an old task left running
    // would darken the light at 0.10 s instead of 0.16 s.
    muzzleFlashTask = startTask(flashFor(power->muzzleFlahsLight, power->muzzleFlahsDuration));
}
