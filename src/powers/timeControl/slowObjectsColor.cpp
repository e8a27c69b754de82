/*
 * Runs a slow-down as two timed phases on one component. `startSlowObject` stores the values,
 * tells the receiver to slow and records the materials; `update` then tints for the first four
 * fifths of the duration, fades back for the last fifth, restores normal speed and destroys the
 * component. The recorded colours are the only way back to the untinted look, so they have to be
 * read before the first tint.
 */
#include "src/powers/timeControl/slowObjectsColor.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "src/powers/timeControl/slowObject.h"

namespace {
// Below this multiplier a computer-run character is stopped outright, not only slowed.
constexpr float stopThreshold = 0.09f;
}  // namespace

void slowObjectsColor::startSlowObject(bool useSlowObjectColorValue, Color newSlowColor,
                                       float newSlowValue, float newSlowDownDuration,
                                       slowObject* newSlowObjectComponent) {
    slowObjectManager = newSlowObjectComponent;
    useSlowObjectColor = useSlowObjectColorValue;
    slowColor = newSlowColor;
    slowValue = newSlowValue;
    slowDownDuration = newSlowDownDuration;
    timer = 0;
    changeToSlow = true;
    changeToNormal = false;
    objectToCallFunction =
        newSlowObjectComponent ? newSlowObjectComponent->getObjectToCallFunction() : nullptr;
    // The effect's own speed replaces the caller's value. This has to come before the broadcast,
    // which sends `slowValue`.
    if (newSlowObjectComponent && newSlowObjectComponent->useCustomSlowSpeed)
        slowValue = newSlowObjectComponent->customSlowSpeed;
    if (newSlowObjectComponent) newSlowObjectComponent->checkEventOnReducedSpeed();
    broadcastSpeedState(true);
    // Recorded once per component: on a restart the materials may already be tinted, and reading
    // them again would save the tint as the original colour.
    if (!renderPartsStored && useSlowObjectColor) storeRendererParts();
}

void slowObjectsColor::broadcastSpeedState(bool reduced) {
    SceneObject* receiver = objectToCallFunction.get();
    if (!receiver) return;
    if (reduced)
        receiver->broadcastMessage(setReducedVelocityString, slowValue);
    else
        receiver->broadcastMessage(setNormalVelocityString);
    // A value of 0.05 also halts the AI and turns the animation override on, while 0.2 sends just
    // the speed message. The end of the run tests `slowValue` again, so it must not be changed in
    // between.
    if (slowValue < stopThreshold) {
        receiver->broadcastMessage(setCanMoveAIStateString, !reduced);
        receiver->broadcastMessage(setOverrideAnimationSpeedActiveStateString, reduced);
    }
}

void slowObjectsColor::storeRendererParts() {
    renderPartsStored = true;
    const slowObject* manager = slowObjectManager.get();
    for (engine::Renderer* renderer : sceneObject().getComponentsInChildren<engine::Renderer>()) {
        if (!renderer->enabled()) continue;
        if (manager && manager->checkChildsObjectsToIgnore(&renderer->transform())) continue;
        const engine::Material* main = renderer->sharedMaterial();
        // Only the shared main material is tested for `_Color`; once it passes, each non-empty
        // slot of the renderer is recorded.
        if (!main || !main->hasProperty("_Color")) continue;
        std::vector<Ref<engine::Material>> materials = renderer->materials();
        for (size_t slot = 0; slot < materials.size(); ++slot) {
            if (!materials[slot]) continue;
            // The four lists grow together, so one index describes one material in `setColors`.
            rendererParts.push_back(renderer);
            rendererMaterialSlots.push_back(static_cast<int>(slot));
            originalColor.push_back(materials[slot]->color());
            transistionColor.push_back(slowColor);
        }
    }
}

void slowObjectsColor::setColors(const std::vector<Color>& targets, float t) {
    for (size_t i = 0; i < rendererParts.size(); ++i) {
        engine::Renderer* renderer = rendererParts[i].get();
        if (!renderer) continue;
        std::vector<Ref<engine::Material>> materials = renderer->materials();
        const size_t slot = static_cast<size_t>(rendererMaterialSlots[i]);
        if (slot >= materials.size() || !materials[slot]) continue;
        engine::Material& material = *materials[slot];
        // The blend starts from the material's present colour, so repeated calls close in on the
        // target, and from `t` = 1 the target is set exactly.
        material.setColor(t >= 1 ? targets[i] : Color::lerp(material.color(), targets[i], t));
    }
}

void slowObjectsColor::update() {
    timer += engine::Time::deltaTime();
    if (useSlowObjectColor) setColors(transistionColor, std::clamp(timer, 0.0f, 1.0f));
    if (changeToSlow) {
        // With a duration of 6 the tint phase lasts 4.8 seconds and the fade 1.2. The timer
        // restarts at 0, so the blend back also begins gently.
        if (timer >= 0.8f * slowDownDuration) {
            transistionColor = originalColor;
            changeToSlow = false;
            changeToNormal = true;
            timer = 0;
        }
        return;
    }
    if (changeToNormal && timer >= 0.2f * slowDownDuration) {
        // The blend needs a full second to reach its target. A duration of 3 leaves only 0.6
        // seconds for the fade, so the original colours are set outright here.
        if (useSlowObjectColor) setColors(originalColor, 1);
        broadcastSpeedState(false);
        if (slowObject* manager = slowObjectManager.get()) manager->checkEventOnRegularSpeed();
        changeToNormal = false;
        engine::Object::destroy(this);
    }
}
