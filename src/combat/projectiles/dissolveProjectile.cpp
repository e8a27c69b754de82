/*
 * Turns an impact into a fade of the object hit. checkObjectDetected freezes the projectile, picks
 * the target and gives it a dissolve component with this projectile's settings; update then
 * follows that component's fade value and destroys the projectile once it is far enough.
 * objectToDissolveFound joins the two steps: update does nothing until it is set, and
 * resetProjectile clears it for the next shot.
 */
#include "src/combat/projectiles/dissolveProjectile.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/behaviours/lifetime/dissolveObject.h"

namespace {
// The mask has one bit per layer: layer 3 is 1 << 3 = 8, so a mask of 10 (layers 1 and 3) contains
// it.
bool onLayer(const SceneObject& o, LayerMask mask) {
    return (mask.value & (1 << o.layer())) != 0;
}
}  // namespace

void dissolveProjectile::resetProjectile() {
    projectileSystem::resetProjectile();
    objectToDissolveFound = false;
    currentDissolveObject = nullptr;
    objectToDissolve = nullptr;
}

void dissolveProjectile::checkObjectDetected(Collider* col) {
    if (!canActivateEffect(col)) return;
    if (currentProjectileInfo.impactAudioElement.clip)
        Trelvik::Audio::AudioPlayer::PlayOneShot(&currentProjectileInfo.impactAudioElement,
                                                 &sceneObject(), 1);
    projectileUsed = true;
    SceneObject& object = col->sceneObject();
    objectToDamage = &object;
    setKinematicState(true);

    if (onLayer(object, layer)) {
        objectToDissolveFound = false;
        // A plain object needs a Rigidbody to be dissolved. For a part of a character or vehicle
        // this choice is replaced below.
        if (object.getComponent<Rigidbody>()) {
            objectToDissolve = &object;
            objectToDissolveFound = true;
        }
        if (useLayerMaskToIgnore && onLayer(object, layerMaskToIgnore)) {
            // Ignored layers get the ordinary impact for this hit.
            objectToDissolveFound = false;
            // Takes back the used flag raised above before checkSurface gets the same collider, so
            // that the hit is handed over as a new one.
            projectileUsed = false;
            setIgnoreProjectileWithAbilityState(true);
            checkSurface(col);
            return;
        }
        // The owner found here overrides the part that was hit; if the lookup gives null, nothing
        // dissolves, even when the part has a Rigidbody.
        if (applyDamage::isCharacter(&object)) {
            objectToDissolve = applyDamage::getCharacter(&object);
            objectToDissolveFound = objectToDissolve != nullptr;
        } else if (applyDamage::isVehicle(&object)) {
            objectToDissolve = applyDamage::getVehicle(&object);
            objectToDissolveFound = objectToDissolve != nullptr;
        }
        if (!objectToDissolveFound) {
            checkProjectilesParent();
            return;
        }
        SceneObject* target = objectToDissolve.get();
        // One fade per target: if it already has a dissolve component, that one is left alone and
        // this projectile goes away at once.
        if (target->getComponent<::dissolveObject>()) {
            destroyProjectile();
            return;
        }
        ::dissolveObject& d = target->addComponent<::dissolveObject>();
        d.shaderToApply = shaderToApply;
        d.dissolveTexture = dissolveTexture;
        d.dissolveColor = dissolveColor;
        d.dissolveColorAlpha = dissolveColorAlpha;
        d.timeToDestroyObject = timeToDestroyObject;
        d.dissolveSpeed = dissolveSpeed;
        currentDissolveObject = &d;
        d.activateDissolve(target);
    }
    checkProjectilesParent();
}

void dissolveProjectile::dissolveObject(SceneObject* object) {
    if (!object) return;
    checkObjectDetected(object->getComponent<Collider>());
}

void dissolveProjectile::update() {
    if (!objectToDissolveFound) return;
    ::dissolveObject* d = currentDissolveObject.get();
    if (!d) return;
    currentFadeValue = d->currentFadeValue;
    // With the default limit of 0.9 the projectile goes on the first frame above 0.9; with a limit
    // of 1 or more it goes when the fade reaches 1.
    if (currentFadeValue >= 1 || currentFadeValue > timeToDestroyObject) {
        objectToDissolveFound = false;
        destroyProjectile();
    }
}

const engine::MessageTable* dissolveProjectile::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkObjectDetected", &dissolveProjectile::checkObjectDetected)
            .add("dissolveObject", &dissolveProjectile::dissolveObject)
            .add("destroyObject", &dissolveProjectile::destroyObject);
    return &table;
}
