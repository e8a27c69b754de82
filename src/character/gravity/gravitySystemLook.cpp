// gravitySystem: what the player sees of the power. The gravity arrow and the aim cursor, the
// tint of the model, the camera shakes of flights and fast falls, and the model pivot's spin in
// the air with its return to rest.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"

// Turns the state flags of the power into what is seen, and raises a few of them itself.
// rotateMeshPlayer only picks an axis and sets turning; spinModel, run from fixedUpdate, does the
// turning until that flag drops. checkRotateCharacter and changeColor each run as a task over
// several frames and stop their earlier task first, so two never write the same rotation or
// colour. updateFastFallShake also feeds the power: it sets searchingSurface, which
// updateGravityPower then acts on.
Transform* gravitySystem::modelPivot() const {
    return gravityCenter.get();
}

void gravitySystem::enableCameraShake() {
    // There is no test for a shake already running, so a long fast fall asks the camera to start
    // again on each update.
    if (!cameraShakeCanBeUsed) return;
    if (playerCamera* camera = playerCameraManager.get()) camera->startShakeCamera();
    cameraShakeActive = true;
}

void gravitySystem::disableCameraShake() {
    // Doing nothing unless a shake was started here lets the power's paths call this without
    // checking first.
    if (!cameraShakeCanBeUsed || !cameraShakeActive) return;
    if (playerCamera* camera = playerCameraManager.get()) camera->stopShakeCamera();
    cameraShakeActive = false;
}

void gravitySystem::setCameraShakeCanBeUsedState(bool state) {
    cameraShakeCanBeUsed = state;
    if (state) return;
    // The camera is stopped directly because disableCameraShake returns early once
    // cameraShakeCanBeUsed is false, which it already is at this point.
    if (playerCamera* camera = playerCameraManager.get()) camera->stopShakeCamera();
    cameraShakeActive = false;
}

void gravitySystem::setGravityArrowState(bool state) {
    SceneObject* a = arrow.get();
    if (!a) return;
    if (a->activeSelf() != state) a->setActive(state);
    gravityArrowCurrentlyActive = state;
}

void gravitySystem::setGravityArrow(SceneObject* obj) {
    arrow = obj;
    arrowLocated = obj != nullptr;
}

void gravitySystem::changeCameraView(bool state) {
    firstPersonView = state;
    setGravityArrowState(!state);
}

void gravitySystem::checkGravityArrowState() {
    SceneObject* a = arrow.get();
    if (!arrowLocated || !a) return;
    const bool customGravity = !sameNormal(currentNormal, regularGravity);
    if (!gravityArrowCurrentlyActive) {
        // Showing the arrow ends this call, so its direction is first set on the next one.
        if (powerActivated || searchingSurface || customGravity) setGravityArrowState(true);
        return;
    }
    // The arrow points from the world's vertical axis toward the character, flat on the ground.
    currentPlayerPosition = Vector3(currentPosition.x, 0, currentPosition.z);
    // Height is dropped first, so a character at (3, 7, 4) gives (3, 0, 4). Exactly on the
    // vertical axis nothing is left to look along, and the arrow keeps its rotation.
    if (currentPlayerPosition != Vector3::zero()) {
        arrowRotation = Quaternion::lookRotation(currentPlayerPosition, Vector3::up());
        if (arrowRotation.eulerAngles() != Vector3::zero())
            a->transform().setRotation(arrowRotation);
    }
    if (checkGravityArrowStateActive && !powerActivated && !searchingSurface && !customGravity)
        setGravityArrowState(false);
}

void gravitySystem::updateCursor() {
    SceneObject* c = cursor.get();
    if (usedByAI || !cursorLocated || !c) return;
    // cursorActive remembers the last state applied, so the object is switched only when
    // choosingDirection changes.
    if (cursorActive == choosingDirection) return;
    cursorActive = choosingDirection;
    c->setActive(cursorActive);
}

void gravitySystem::setMeshCharacter(engine::Renderer* currentMeshCharacter) {
    // A null renderer is ignored and the previous one stays in use for the tint.
    if (currentMeshCharacter) playerRenderer = currentMeshCharacter;
}

void gravitySystem::changeColor(bool state) {
    if (!changeModelColor) return;
    stopTask(colorCoroutine);
    // The object and the state go in as parameters, not captures: a coroutine keeps copies of its
    // parameters, while captures would die with this temporary lambda at the first suspension.
    colorCoroutine = startTask([](gravitySystem* self, bool value) -> engine::Task {
        engine::Renderer* renderer = self->playerRenderer.get();
        if (!renderer) co_return;
        self->powerColor = value ? self->originalPowerColor : Color::white();
        // The materials are the renderer's own copies, so the tint never reaches another model
        // sharing them.
        const std::vector<Ref<engine::Material>> materials = renderer->materials();
        float t = 0;
        while (t < 1) {
            t += engine::Time::deltaTime();
            // materialToChange holds one flag per material slot. The size test keeps index i valid
            // in both lists; with fewer materials than flags nothing is tinted.
            if (materials.size() >= self->materialToChange.size())
                for (std::size_t i = 0; i < self->materialToChange.size(); ++i) {
                    engine::Material* m = materials[i].get();
                    if (!self->materialToChange[i] || !m || !m->hasProperty("_Color")) continue;
                    // Each pass blends from the colour the previous pass left, not from a fixed
                    // start. With steps of 0.25 the distance still to go falls to 0.75, then
                    // 0.375, then about 0.09, so the fade is quick at first and ends within about
                    // a second.
                    m->setColor("_Color", Color::lerp(m->getColor("_Color"), self->powerColor, t));
                }
            co_await engine::nextFrame();
        }
    }(this, state));
}

bool gravitySystem::canRotatePlayer() const {
    // In this mode activateGravityPower already ends aiming and puts weapons away, so neither has
    // to hold the model still.
    if (stopAimModeWhenSearchingSurface) return true;
    const playerWeaponsManager* weapons = weaponsManager.get();
    const otherPowers* p = powers.get();
    return !(weapons && weapons->carryingWeaponInThirdPerson) && !(p && p->aimingInThirdPerson);
}

void gravitySystem::rotateMeshPlayer() {
    // A spin in progress keeps its axis, which lets callers ask again on every update without
    // making the model jerk.
    if (turning) return;
    turning = true;
    // Each component is -1 or 0 (the draw's upper bound is exclusive); no axis at all spins
    // about x.
    turnDirection = Vector3(static_cast<float>(engine::Random::range(-1, 1)),
                            static_cast<float>(engine::Random::range(-1, 1)),
                            static_cast<float>(engine::Random::range(-1, 1)));
    if (turnDirection == Vector3::zero()) turnDirection = Vector3(1, 0, 0);
}

void gravitySystem::checkRotateCharacter(Vector3 normal) {
    Transform* pivot = modelPivot();
    if (!pivot) return;
    // The pivot already standing on the character's up under custom gravity needs no turn.
    if (Vector3::angle(pivot->up(), transform().up()) == 0 &&
        !sameNormal(currentNormal, regularGravity))
        return;
    stopTask(rotateToSurfaceState);
    rotateToSurfaceState = startTask([](gravitySystem* self, Vector3 normal) -> engine::Task {
        Transform* pivot = self->modelPivot();
        if (!pivot) co_return;
        // A zero normal is the request for rest: the pivot returns to no rotation relative to its
        // parent. Any other normal is aligned in world space.
        const bool toRest = normal == Vector3::zero();
        const Quaternion start = toRest ? pivot->localRotation() : pivot->rotation();
        const Quaternion target = toRest ? Quaternion::identity() : alignedRotation(*pivot, normal);
        float t = 0;
        while (t < 1) {
            // The factor 3 makes the turn last about a third of a second. With frames of 0.1 s, t
            // runs 0.3, 0.6, 0.9 and then 1 by the clamp, so the last pass lands on the target
            // itself.
            t = std::min(1.0f, t + 3 * engine::Time::deltaTime());
            const Quaternion r = Quaternion::slerp(start, target, t);
            if (toRest)
                pivot->setLocalRotation(r);
            else
                pivot->setRotation(r);
            co_await engine::nextFrame();
        }
    }(this, normal));
}

void gravitySystem::spinModel() {
    if (!turning) return;
    Transform* pivot = modelPivot();
    if (pivot && (randomRotationOnAirEnabled || powerActivated))
        pivot->rotate(turnDirection * (rotateAmount * engine::Time::deltaTime()));
    // A drawn weapon or an aimed power needs the model upright.
    const playerWeaponsManager* weapons = weaponsManager.get();
    const otherPowers* p = powers.get();
    if ((weapons && weapons->carryingWeaponInThirdPerson) || (p && p->aimingInThirdPerson)) {
        // The flag drops before the return starts; otherwise the next spin step would fight the
        // task easing the pivot to rest.
        turning = false;
        checkRotateCharacter(Vector3::zero());
    }
}

void gravitySystem::updateFastFallShake(Rigidbody& body) {
    const playerController* controller = playerControllerManager.get();
    // searchingNewSurfaceBelow is among the exits, so a search started below is not started again
    // while it runs.
    if (freeFloatingModeOn || zeroGravityModeOn || onGround || searchingNewSurfaceBelow ||
        choosingDirection || powerActivated)
        return;
    if (controller && (controller->flyModeActive || controller->swimModeActive ||
                       controller->pauseCameraShakeFromGravityActive))
        return;
    // Speed is measured along the character's own down, so it works on walls too: with up along
    // +x, a velocity of (-12, 0, 0) gives 12. Rising gives a negative value and passes neither
    // test while the thresholds are positive.
    const float localDown = -transform().inverseTransformDirection(body.velocity()).y;
    if (shakeCameraOnHighFallSpeed && localDown > minSpeedToShakeCamera &&
        !(controller && controller->slowFallExternallyActive)) {
        enableCameraShake();
        const playerWeaponsManager* weapons = weaponsManager.get();
        if (!(weapons && weapons->carryingWeaponInThirdPerson)) rotateMeshPlayer();
    }
    // A fast fall on custom gravity looks for a surface straight below.
    if (searchNewSurfaceOnHighFallSpeed && !searchNewSurfaceOnHighFallSpeedPaused &&
        localDown > minSpeedToSearchNewSurface && !sameNormal(currentNormal, regularGravity)) {
        circumnavigableSurfaceFound = false;
        // This flag makes updateGravityPower probe under the feet and leave the velocity alone,
        // where a flight would steer the body.
        searchingNewSurfaceBelow = true;
        recalculatingSurface = false;
        searchingSurface = true;
    }
}

void gravitySystem::checkKeepPower() {
    otherPowers* p = powers.get();
    if (p && p->aimingInThirdPerson) p->deactivateAimMode();
}

void gravitySystem::checkKeepWeapons() {
    playerWeaponsManager* weapons = weaponsManager.get();
    if (!weapons || !(weapons->isAimingWeapons() || weapons->carryingWeaponInThirdPerson)) return;
    // Put away what is drawn: a pair together, a single weapon by its own holster.
    if (!weapons->isPlayerCarringWeapon()) return;
    if (weapons->usingDualWeapon)
        weapons->keepDualWeapons();
    else
        weapons->drawOrKeepWeapon(false);
}

void gravitySystem::checkOnGroundOrAirState() {
    if (const playerController* controller = playerControllerManager.get())
        onGroundOrOnAir(controller->playerOnGround);
}
