/*
 * Spawns, moves, tints and removes the sleep icons of one character. setSleepState starts or ends
 * a task that calls updateSleepIcons once per physics step, and that step does all the work on
 * sleepIconList. Each entry holds its icon's transform, renderer and spawn time, so the list alone
 * decides what is animated and destroyed.
 */
#include "src/ai/sleepingStateIconSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "src/combat/health/health.h"

using engine::Time;

void sleepingStateIconSystem::setSleepState(bool state) {
    sleepStateActive = state;
    if (state) {
        // The missing camera doubles as the sign that setup is still to be done. Once a main
        // camera has been found, later sleeps skip the attachment too.
        if (!mainCameraTransform) {
            if (Transform* parent = parentToAttach.get()) {
                transform().setParent(parent, false);
                transform().setLocalPosition(localOffset);
            }
            if (engine::Camera* camera = engine::Camera::main())
                mainCameraTransform = &camera->transform();
        }
        transitionColor = 0;
        // Read anew at each sleep, since it sets the pace of the fade. Without a health reference
        // the field keeps its configured value.
        if (health* life = healthManager.get()) sleepDuration = life->currentSedateDuration;
        stopTask(sleepCoroutine);
        sleepCoroutine = startTask(sleepTask());
        return;
    }
    // The task goes first, so no further step can spawn an icon after the list has been emptied.
    stopSleepCoroutine();
    destroyIcons();
}

void sleepingStateIconSystem::stopSleepCoroutine() {
    stopTask(sleepCoroutine);
}

engine::Task sleepingStateIconSystem::sleepTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        updateSleepIcons();
    }
}

void sleepingStateIconSystem::destroyIcons() {
    for (sleepIconInfo& icon : sleepIconList)
        if (Transform* t = icon.iconTransform.get()) engine::Object::destroy(&t->sceneObject());
    sleepIconList.clear();
}

void sleepingStateIconSystem::colourIcon(const sleepIconInfo& icon, Color colour) {
    engine::Renderer* renderer = icon.meshText.get();
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    // The current block is read before the colour is set, so other properties already on the
    // renderer are kept.
    renderer->getPropertyBlock(block);
    block.setColor("_Color", colour);
    renderer->setPropertyBlock(block);
}

void sleepingStateIconSystem::updateSleepIcons() {
    const float now = Time::time();
    const float step = Time::fixedDeltaTime();
    Transform* spawn = spawnPosition.get();
    if (!spawn) spawn = &transform();
    // With the defaults, icons appear at about 0, 0.6 and 1.2 s. The fourth is due at 1.8 s but
    // waits until the first has passed its 2 s lifetime and left the list.
    if (sleepIcon && now > lastTimeSpawn + spawnRate &&
        static_cast<int>(sleepIconList.size()) < maxNumberOfIconsAtTime) {
        SceneObject& copy =
            engine::instantiate(*sleepIcon, spawn->position() + spawn->up() * spawnPositionOffset,
                                Quaternion::identity(), spawn);
        copy.setActive(true);
        sleepIconInfo icon;
        icon.iconTransform = &copy.transform();
        icon.spawnTime = now;
        icon.meshText = copy.getComponentInChildren<engine::Renderer>(true);
        colourIcon(icon, startColor);
        sleepIconList.push_back(icon);
        lastTimeSpawn = now;
    }
    // The duration check also protects the division at the end of the step.
    const bool fade = changeTextColorToDuration && sleepDuration > 0;
    for (std::size_t i = 0; i < sleepIconList.size();) {
        sleepIconInfo& icon = sleepIconList[i];
        Transform* t = icon.iconTransform.get();
        if (!t) {
            // The index stays put after an erase, because the next icon has moved into this slot.
            sleepIconList.erase(sleepIconList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        posTargetX = horizontalMovementAmount * std::sin(now * horizontalMovementSpeed);
        // The target is rebuilt from the current position at each step, so the icon never reaches
        // it and keeps rising. With the defaults that is 0.02 * 1, or 0.02 m per second. The sine
        // uses the shared clock, so all icons sway in phase.
        posTarget = t->position() + t->right() * posTargetX + Vector3::up() * verticalSpeed;
        t->setPosition(
            Vector3::lerp(t->position(), posTarget, std::clamp(step * movementSpeed, 0.0f, 1.0f)));
        if (now - icon.spawnTime > lifeTime) {
            engine::Object::destroy(&t->sceneObject());
            sleepIconList.erase(sleepIconList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float grow = increaseSizeSpeed * step;
        t->setLocalScale(t->localScale() + Vector3(grow, grow, grow));
        if (Transform* camera = mainCameraTransform.get()) {
            directionToCamera = t->position() - camera->position();
            // An icon at the camera's own position gives no direction to look along, so it keeps
            // its rotation.
            if (directionToCamera.sqrMagnitude() > 0.000001f)
                t->setRotation(Quaternion::lookRotation(directionToCamera, Vector3::up()));
        }
        if (fade) colourIcon(icon, Color::lerp(startColor, endColor, transitionColor));
        ++i;
    }
    // Advances once per step and not per icon, so all icons share one colour. With a duration of 5
    // s and a step of 0.02 s it grows by 0.004, reaching 1 after 250 steps.
    if (fade) transitionColor += step / sleepDuration;
}
