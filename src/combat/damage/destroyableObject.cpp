/*
 * Breaks an object into loose physical pieces with sound, particles and an optional explosion,
 * then removes it after a delay. start fills in the references that destroyObject uses, and
 * destroyObject does the breaking in one call and ends by setting destroyed. From then on update
 * runs the second phase: it waits out timeToFadePieces, fades the pieces collected in
 * rendererParts, and destroys the object. objectDisabled marks that phase as finished.
 */
#include "src/combat/damage/destroyableObject.h"

#include "engine/audio/audioSource.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/items/containers/brokenPieces.h"
#include "src/progression/map/mapObjectInformation.h"

const engine::MessageTable* destroyableObject::messageTable() const {
    // Starting from the base class's table keeps the messages that Behaviour already answers.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("destroyObject", &destroyableObject::destroyObject);
    return &table;
}

void destroyableObject::start() {
    // References that are already set are kept; only empty ones are looked up on this object.
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    if (!mapInformationManager)
        mapInformationManager = sceneObject().getComponent<mapObjectInformation>();
    if (!destroyedSource) destroyedSource = sceneObject().getComponent<AudioSource>();
    // The clip and the source are copied into the audio element because destroyObject plays the
    // element. An empty field leaves the element's own value in place.
    if (destroyedSound) destroyedAudioElement.clip = destroyedSound;
    if (destroyedSource) destroyedAudioElement.audioSource = destroyedSource;
}

void destroyableObject::destroyObject() {
    // With explosionEnabled off, the whole break-up is skipped, not just the explosion.
    if (!explosionEnabled || destroyed) return;
    SceneObject& self = sceneObject();
    Transform& t = transform();
    // 1. Effect and sound.
    if (SceneObject* particles = destroyedParticles.get())
        engine::instantiate(*particles, t.position(), t.rotation(), &t);
    if (destroyedAudioElement.clip)
        Trelvik::Audio::AudioPlayer::PlayOneShot(&destroyedAudioElement, &self, 1);
    // 2. The intact body stops.
    if (Rigidbody* body = mainRigidbody.get()) {
        body->setVelocity(Vector3::zero());
        body->setIsKinematic(true);
    }
    // 3. Every enabled mesh becomes a loose piece pushed away from the object.
    if (storeRendererParts) {
        // The lookup by name is needed only when fading is on and no shader was assigned.
        if (fadePiecesEnabled && !transparentShader)
            transparentShader = engine::Shader::find(defaultShaderName);
        std::vector<engine::MeshRenderer*> meshes =
            self.getComponentsInChildren<engine::MeshRenderer>();
        // Meshes of the extra parts join the same list, so they are filtered, freed and pushed
        // like the object's own.
        if (useExtraParts)
            for (const Ref<SceneObject>& extra : extraParts)
                if (SceneObject* e = extra.get())
                    for (engine::MeshRenderer* m :
                         e->getComponentsInChildren<engine::MeshRenderer>())
                        meshes.push_back(m);
        const int scanner = LayerMask::nameToLayer("Scanner");
        const int ignoreRaycast = LayerMask::nameToLayer("Ignore Raycast");
        const Vector3 centre = t.position();
        for (engine::MeshRenderer* mesh : meshes) {
            SceneObject& piece = mesh->sceneObject();
            // The scanner >= 0 test makes the layer filter apply only when that layer exists.
            if (!mesh->enabled() || (scanner >= 0 && piece.layer() == scanner)) continue;
            // This also fills rendererParts, the list that update later hands to the fade.
            if (fadePiecesEnabled)
                brokenPieces::makeFadable(*mesh, transparentShader.get(), rendererParts);
            piece.setLayer(ignoreRaycast);
            // A piece needs a shape to collide with once it falls, so a box is added where no
            // collider exists.
            if (!piece.getComponent<Collider>()) piece.addComponent<engine::BoxCollider>();
            Rigidbody* body = piece.getComponent<Rigidbody>();
            if (!body) body = &piece.addComponent<Rigidbody>();
            // A kinematic body does not respond to forces, so an existing body is freed before the
            // push.
            body->setIsKinematic(false);
            body->setUseGravity(true);
            body->addExplosionForce(meshesExplosionForce, centre, meshesExplosionRadius, 3,
                                    meshesExplosionForceMode);
        }
    }
    // 4. Colliders that carry no mesh (the intact shape) go off.
    if (disableColliders)
        for (Collider* c : self.getComponentsInChildren<Collider>())
            if (!c->sceneObject().getComponent<engine::Renderer>()) c->setEnabled(false);
    // 5. The map marker goes.
    if (mapObjectInformation* marker = mapInformationManager.get()) marker->removeMapObject();
    // Listeners run after the pieces are loose and the map marker is gone, but before the
    // explosion.
    if (useEventOnObjectBeforeDestroyed) eventOnObjectBeforeDestroyed.invoke();
    // 7. The explosion.
    if (useExplosionForceWhenDestroyed) {
        // Without a chosen centre, the explosion starts at this object's position.
        Transform* centreTransform = explosionCenter ? explosionCenter.get() : &t;
        applyDamage::setExplosion(
            centreTransform->position(), explosionRadius, userLayerMask, layer, &self, false, &self,
            killObjectsInRadius, true, false, explosionDamage, pushCharactersOnExplosion,
            applyExplosionForceToVehicles, explosionForceToVehiclesMultiplier, explosionForce,
            forceMode, true, &t, ignoreShield, useRemoteEventOnObjectsFound, removeEventName,
            damageTypeID, damageTargetOverTime, damageOverTimeDelay, damageOverTimeDuration,
            damageOverTimeAmount, damageOverTimeRate, damageOverTimeToDeath,
            removeDamageOverTimeState, damageCanBeBlocked, searchClosestWeakSpot);
    }
    if (useEventOnObjectDestroyed) eventOnObjectDestroyed.invoke();
    destroyed = true;
}

void destroyableObject::update() {
    if (!destroyed || objectDisabled) return;
    // The object and its pieces are kept, and objectDisabled makes later updates return at once.
    if (!destroyObjectAfterFacePieces) {
        // The debris stays.
        objectDisabled = true;
        return;
    }
    // With 0.01 left and a frame of 0.016 the timer reaches -0.006, and the same frame goes on to
    // the fade. A delay of 0 or less skips the wait.
    if (timeToFadePieces > 0) {
        timeToFadePieces -= engine::Time::deltaTime();
        if (timeToFadePieces > 0) return;
    }
    // Five seconds from opaque.
    if (storeRendererParts && fadePiecesEnabled &&
        !brokenPieces::fade(rendererParts, engine::Time::deltaTime() / 5, "_Color"))
        return;
    // Reached once the fade reports that it is finished, or straight after the wait when pieces
    // are not stored or not faded.
    objectDisabled = true;
    SceneObject::destroy(sceneObject());
}
