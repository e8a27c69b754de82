/*
 * Fades or removes an object in a task that resumes once a frame. `activeVanish` finds the
 * renderer, takes the speed, restores a pooled object's colour and starts `vanishTask`. The task
 * either waits and removes the object in one go, or lowers the material's alpha to zero first. The
 * colour has to be restored before the task starts, because the task reads its starting alpha from
 * the material.
 */
#include "src/core/behaviours/lifetime/fadeObject.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "src/core/pooling/QRN_PoolingSystem.h"

void fadeObject::activeVanish(float newSpeed) {
    if (!vanishEnabled) return;
    if (!meshRenderer) meshRenderer = sceneObject().getComponentInChildren<engine::Renderer>();
    engine::Renderer* renderer = meshRenderer.get();
    if (!renderer) return;

    if (newSpeed > 0) vanishSpeed = newSpeed;

    // A pooled object comes back faded; its first colour is kept and given back here.
    if (sendObjectToPoolSystemToDisable) {
        if (Material* material = renderer->material()) {
            if (originalColorStored) {
                material->setColor(originalColor);
            } else {
                originalColor = material->color();
                originalColorStored = true;
            }
        }
    }

    SceneObject& self = sceneObject();
    // The colour above is restored even when the object is inactive and no task starts.
    if (self.activeSelf() && self.activeInHierarchy()) startTask(vanishTask());
}

void fadeObject::removeObject() {
    if (sendObjectToPoolSystemToDisable) {
        QRN_PoolingSystem::Despawn(&sceneObject());
    } else {
        engine::Object::destroy(&sceneObject());
    }
}

engine::Task fadeObject::vanishTask() {
    if (vanishAtOnce) {
        if (delayToVanishAtOnce > 0) {
            const float end = Time::time() + delayToVanishAtOnce;
            while (Time::time() < end) co_await engine::nextFrame();
        } else {
            co_await engine::nextFrame();
        }
        removeObject();
        co_return;
    }

    Material* material = meshRenderer ? meshRenderer->material() : nullptr;
    if (material) {
        Color color = material->color();
        while (color.a > 0) {
            // Alpha falls by `vanishSpeed` per second whatever the frame rate: from 1 at speed 0.5
            // it reaches zero in about two seconds.
            color.a -= Time::deltaTime() * vanishSpeed;
            material->setColor(color);
            if (color.a <= 0 && !sendObjectToPoolSystemToDisable)
                engine::Object::destroy(&sceneObject());
            co_await engine::nextFrame();
            // The renderer can disappear during the wait, and `material` was obtained from it, so
            // this is checked before the next write.
            if (!meshRenderer) co_return;
        }
    }
    // Already transparent or no renderer: only a pooled object goes back to its pool.
    co_await engine::nextFrame();
    if (sendObjectToPoolSystemToDisable) QRN_PoolingSystem::Despawn(&sceneObject());
}

const engine::MessageTable* fadeObject::messageTable() const {
    // Built on the first call and shared by every instance.
    static const engine::MessageTable table =
        engine::MessageTable().add("activeVanish", &fadeObject::activeVanish);
    return &table;
}
