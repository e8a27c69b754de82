/*
 * Fades the listed objects by stepping the alpha of their materials each frame. A request flips
 * `option` and sets `activate`; update then swaps the shader if needed, moves the alpha, and on
 * reaching either end clears `activate` and lets disableObjects settle the colliders and shaders.
 */
#include "src/devices/props/openStructure.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace {
engine::Material* materialOf(SceneObject* object) {
    // A null object or one without a renderer gives null, which the callers skip.
    engine::Renderer* renderer = object ? object->getComponent<engine::Renderer>() : nullptr;
    return renderer ? renderer->material() : nullptr;
}
}  // namespace

void openStructure::changeStructureState() {
    activate = true;
    option = -option;
}

void openStructure::changeShader() {
    // Only a fade out needs the swap: a fade in starts with the transparent shader still set from
    // the fade out before it.
    if (option == -1)
        for (const Ref<SceneObject>& object : objectsToFade)
            if (engine::Material* material = materialOf(object.get()))
                material->setShader(transparent.get());
    changed = true;
}

void openStructure::update() {
    if (!activate) return;
    if (!changed) changeShader();
    // Every object takes this frame's step; the first to reach a full or empty alpha ends the
    // fade for all of them.
    for (const Ref<SceneObject>& object : objectsToFade) {
        engine::Material* material = materialOf(object.get());
        if (!material) continue;
        engine::Color color = material->color();
        // Alpha moves by 0.5 a second, so a full fade takes two seconds; a frame of 0.02 s changes
        // it by 0.01.
        color.a += Time::deltaTime() * 0.5f * static_cast<float>(option);
        material->setColor(color);
        // Testing `activate` again makes disableObjects run once per fade, though the loop goes on
        // to the remaining objects.
        if (activate && (color.a <= 0 || color.a >= 1)) {
            activate = false;
            disableObjects();
        }
    }
}

void openStructure::disableObjects() {
    for (const Ref<SceneObject>& object : objectsToFade) {
        SceneObject* o = object.get();
        if (!o) continue;
        // Colliders change only when a fade ends, so a barrier blocks until it is fully out and
        // lets things through until it is fully in.
        if (Collider* col = o->getComponent<Collider>()) col->setEnabled(option == 1);
        if (option == 1)
            if (engine::Material* material = materialOf(o)) {
                material->setShader(normalShader.get());
                material->setColor(engine::Color(1, 1, 1, 1));
            }
    }
    // Clearing this after a fade in lets the next fade out set the transparent shader again.
    if (option == 1) changed = false;
}

const engine::MessageTable* openStructure::messageTable() const {
    using self = openStructure;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("changeStructureState", &self::changeStructureState)
            .add("changeShader", &self::changeShader)
            .add("disableObjects", &self::disableObjects);
    return &table;
}
