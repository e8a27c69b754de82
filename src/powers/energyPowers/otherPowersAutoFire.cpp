// The per-frame part of firing: auto-fire while the aim rests on a tagged target, the shots a
// burst still owes, and the throw preview kept in step with the aim and the current power.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/combat/damage/applyDamage.h"
#include "src/powers/energyPowers/otherPowers.h"

void otherPowers::updateFiring() {
    if (!usedByAI && powersModeActive) {
        if (isAimingPower()) {
            checkAutoShootOnTag();
            if (autoShootOnTagActive) shootPower(true);
        } else if (autoShootOnTagActive) {
            resetAutoShootValues();
        }
    }
    if (powersModeActive && shootingBurst) continueBurst();
    // The preview follows changes of aim, of power and of the preview itself made anywhere.
    const bool aiming = isAimingPower();
    if (aiming != previewAiming || choosedPower != previewPower ||
        parable.get() != previewOf.get()) {
        previewAiming = aiming;
        previewPower = choosedPower;
        previewOf = parable;
        checkParableTrayectory(aiming);
    }
}

void otherPowers::checkAutoShootOnTag() {
    const Powers* power = getCurrentPower();
    engine::Transform* camera = mainCameraTransform.get();
    engine::RaycastHit hit;
    if (!power || !power->autoShootOnTag || !camera ||
        !engine::Physics::raycast(camera->position(), camera->forward(), hit,
                                  power->maxDistanceToRaycast, power->layerToAutoShoot.value,
                                  engine::QueryTriggerInteraction::Ignore) ||
        !hit.collider) {
        resetAutoShootValues();
        return;
    }
    SceneObject* object = &hit.collider->sceneObject();
    currentTargetDetectedOnAutoShootOnTag = object;
    if (object == previousTargetDetectedOnAutoShootOnTag.get()) return;
    previousTargetDetectedOnAutoShootOnTag = object;
    SceneObject* tested = applyDamage::getCharacterOrVehicle(object);
    if (!tested) tested = object;
    bool match = false;
    for (const std::string& tag : power->autoShootTagList)
        if (tested->compareTag(tag)) match = true;
    if (!match && power->shootAtLayerToo)
        match = (power->layerToAutoShoot.value & (1 << tested->layer())) != 0;
    if (match)
        autoShootOnTagActive = true;
    else if (autoShootOnTagActive)
        resetAutoShootValues();
}

void otherPowers::resetAutoShootValues() {
    if (!autoShootOnTagActive) return;
    shooting = false;
    powerShoot(false);
    previousTargetDetectedOnAutoShootOnTag = nullptr;
    currentTargetDetectedOnAutoShootOnTag = nullptr;
    autoShootOnTagActive = false;
}
