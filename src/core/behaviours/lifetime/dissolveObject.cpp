/*
 * Swaps the materials of an object to a dissolve shader, raises a fade value over time and removes
 * the object at a deadline. activateDissolve finds out what kind of object it has, lets
 * storeRenderElements record and replace the shaders, and starts dissolveTask, which ends in
 * destroyObject. cancelDissolve stops the task and puts the recorded shaders back. The recorded
 * lists and the found kind outlive a single run, so a new activation builds on them.
 */
#include "src/core/behaviours/lifetime/dissolveObject.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/particleSystem.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/grab/outlineObjectSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

void dissolveObject::activateDissolve(SceneObject* newObjectToDissolve) {
    if (!dissolveObjectEnabled || ignoreDissolveObjectEnabled) return;

    objectToDissolve = newObjectToDissolve;
    bool matched = false;
    // Tested first as the general case; the character and vehicle tests below override it, since
    // those can have a body too.
    if (newObjectToDissolve && newObjectToDissolve->getComponent<Rigidbody>()) {
        objectToDissolveFound = true;
        currentTypeObjectFound = typeObjectFound::regularObject;
        matched = true;
    }
    if (applyDamage::isCharacter(newObjectToDissolve)) {
        // The target moves from the given object to the character it belongs to, so the whole
        // character fades, not just the part that was passed in.
        objectToDissolve = applyDamage::getCharacter(newObjectToDissolve);
        currentTypeObjectFound = typeObjectFound::npc;
        objectToDissolveFound = true;
        matched = true;
    } else if (applyDamage::isVehicle(newObjectToDissolve)) {
        objectToDissolve = applyDamage::getVehicle(newObjectToDissolve);
        currentTypeObjectFound = typeObjectFound::vehicle;
        objectToDissolveFound = true;
        matched = true;
    }

    // An object of no known kind keeps the kind found by an earlier activation.
    if (matched || objectToDissolveFound) {
        if (SceneObject* target = objectToDissolve.get()) {
            // Done before the shaders are recorded, so that any material change made by removing
            // the outline is not stored over.
            if (auto* outline = target->getComponent<outlineObjectSystem>())
                outline->disableOutlineAndRemoveUsers();
            storeRenderElements();
        }
    }

    // Each dissolve fades from the start, so a reused component shows the whole fade again.
    currentFadeValue = 0;
    lastTimeDissolveActivated = Time::time();
    stopTask(dissolveCoroutine);
    dissolveCoroutine = startTask(dissolveTask());
}

// Restoring first also matters when the same object is activated twice: otherwise the dissolve
// shader would be recorded as the original and could not be undone.
void dissolveObject::storeRenderElements() {
    // Materials of an earlier dissolve get their shaders back before the lists are replaced.
    restoreOriginalShaders();
    rendererParts.clear();
    originalShader.clear();
    materialList.clear();

    std::vector<SceneObject*> sources;
    // The list replaces objectToDissolve as the source of renderers, although destroyObject
    // removes both.
    if (useGameObjectList) {
        for (const Ref<SceneObject>& entry : gameObjectList)
            if (entry) sources.push_back(entry.get());
    } else if (objectToDissolve) {
        sources.push_back(objectToDissolve.get());
    }

    for (SceneObject* source : sources) {
        for (engine::Renderer* renderer : source->getComponentsInChildren<engine::Renderer>()) {
            const Material* shared = renderer->sharedMaterial();
            if (!shared || !shared->shader()) continue;
            // Renderers of particle systems keep their own shader.
            if (renderer->sceneObject().getComponent<engine::ParticleSystem>()) continue;
            rendererParts.emplace_back(renderer);
        }
    }

    for (const Ref<engine::Renderer>& part : rendererParts) {
        currentRenderer = part;
        for (const Ref<Material>& material : part->materials()) {
            // Skipped before either list grows, so equal indices stay paired: materials [m0, null,
            // m2] are stored as entries 0 and 1 in both.
            if (!material) continue;
            originalShader.emplace_back(material->shader());
            materialList.push_back(material);
            material->setShader(shaderToApply.get());
            material->setTexture(dissolveShaderTextureFieldName, dissolveTexture.get());
            material->setColor(dissolveShaderColorFieldName, dissolveColor);
            material->setFloat(dissolveShaderAlphaColorFieldName, dissolveColorAlpha);
        }
    }
}

engine::Task dissolveObject::dissolveTask() {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        if (!objectToDissolveFound) continue;
        // Also holds back the deadline below: with a delay of 2 and timeToDestroyObject at 0.9,
        // the object goes at the first step past 2 seconds.
        if (Time::time() <= lastTimeDissolveActivated + dissolveDelay) continue;

        // A full fade takes 1 / dissolveSpeed seconds after the delay, 5 at the default 0.2. With
        // the default deadline of 0.9 the object is removed at a fade of about 0.18.
        currentFadeValue += Time::fixedDeltaTime() * dissolveSpeed;
        // Values above 1 are not written, so the last one stays: steps of 0.3 write 0.3, 0.6 and
        // 0.9, and 1.2 is dropped.
        if (currentFadeValue <= 1) {
            for (const Ref<engine::Renderer>& part : rendererParts) {
                // A renderer can disappear during the fade, so each is tested again at every step.
                if (!part) continue;
                for (const Ref<Material>& material : part->materials())
                    if (material) material->setFloat(dissolveShaderFieldName, currentFadeValue);
            }
        }
        // Counted from the activation, not from the end of the delay.
        if (Time::time() > lastTimeDissolveActivated + timeToDestroyObject) {
            destroyObject();
            stopTask(dissolveCoroutine);
            co_return;
        }
    }
}

void dissolveObject::destroyObject() {
    SceneObject* target = objectToDissolve.get();
    // Without a target nothing is removed, the list included.
    if (!target) return;
    if (useGameObjectList) {
        for (const Ref<SceneObject>& entry : gameObjectList)
            if (entry) engine::Object::destroy(entry.get());
    }
    // The kind decides the way out: vehicles go through their HUD manager and characters through
    // their controller, with plain destruction for an npc that has no playerController.
    switch (currentTypeObjectFound) {
        case typeObjectFound::vehicle:
            if (auto* hud = target->getComponent<vehicleHUDManager>()) hud->destroyVehicleAtOnce();
            break;
        case typeObjectFound::npc:
            if (auto* controller = target->getComponent<playerController>()) {
                controller->destroyCharacterAtOnce();
            } else {
                engine::Object::destroy(target);
            }
            break;
        case typeObjectFound::regularObject:
            engine::Object::destroy(target);
            break;
    }
}

void dissolveObject::cancelDissolve() {
    // Also forgets the found kind, so a later activation with an unrecognised object does not
    // inherit it.
    objectToDissolveFound = false;
    // The shaders go back whenever they were swapped, also before the fade began.
    restoreOriginalShaders();
    stopTask(dissolveCoroutine);
}

// Puts back shaders only; the texture, colour and fade values set on the materials are not
// reverted. The lists are kept, so a second call assigns the same shaders again.
void dissolveObject::restoreOriginalShaders() {
    const std::size_t count = std::min(materialList.size(), originalShader.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (Material* material = materialList[i].get())
            material->setShader(originalShader[i].get());
    }
}

void dissolveObject::stopDissolveCoroutine() {
    // Freezes the dissolve as it stands: unlike cancelDissolve, it leaves the dissolve shader on
    // and the found object set.
    stopTask(dissolveCoroutine);
}

const engine::MessageTable* dissolveObject::messageTable() const {
    using D = dissolveObject;
    // Built on the first call and shared by all instances; storeRenderElements is public but
    // cannot be reached through this table.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("activateDissolve", &D::activateDissolve)
            .add("cancelDissolve", &D::cancelDissolve)
            .add("destroyObject", &D::destroyObject)
            .add("stopDissolveCoroutine", &D::stopDissolveCoroutine)
            .add("setDissolveObjectEnabledState", &D::setDissolveObjectEnabledState)
            .add("setIgnoreDissolveObjectEnabledState", &D::setIgnoreDissolveObjectEnabledState);
    return &table;
}
