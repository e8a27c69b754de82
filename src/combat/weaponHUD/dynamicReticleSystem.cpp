// The dynamic reticle's choice and its size step: each physics step the shown reticle's target
// size is its minimum plus the growth of what the character is doing, and its rectangle moves
// toward that target at the reticle's scale speed.
#include "src/combat/weaponHUD/dynamicReticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// The index is checked against the list on every call, so -1 or an index left behind by a
// shortened list gives null. The pointer goes straight into the vector and must not be kept across
// a change of the list.
dynamicReticleSystem::dynamicReticleInfo* dynamicReticleSystem::currentInfo() {
    if (currentDynamicReticleIndex < 0 ||
        currentDynamicReticleIndex >= int(dynamicReticleInfoList.size()))
        return nullptr;
    return &dynamicReticleInfoList[size_t(currentDynamicReticleIndex)];
}

// The switch works in two halves: whatever reticle is on screen is hidden first, then the named
// one is looked up and shown. With state false the name plays no part in the hiding.
void dynamicReticleSystem::enableOrDisableReticleByName(const std::string& reticleName,
                                                        bool state) {
    if (!dynamicReticleEnbled) return;
    if (showDebugPrint)
        Debug::log("reticle state " + std::string(state ? "True" : "False") + "  " + reticleName);
    // Asking again for the shown reticle must not go further, since the code below would snap its
    // size back to the minimum and restart its task.
    if (state && reticleActive && !reticleName.empty() && reticleName == currentReticleName) {
        if (showDebugPrint)
            Debug::log("trying to set the reticle which is already active, cancelling");
        return;
    }
    if (dynamicReticleInfo* shown = currentInfo(); shown && reticleActive) {
        if (SceneObject* o = shown->reticleObject.get()) o->setActive(false);
        // Once the task is stopped no later step would reset the spread this reticle fed to the
        // weapons, so it is zeroed here.
        if (shown->addSpreadToWeapon)
            if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
                weapons->externalSpreadMultiplier = 0;
    }
    // Whatever follows, the hidden reticle no longer counts as shown nor grows: a name that is
    // not in the list, or a disabled entry, leaves no reticle on screen.
    stopUpdateCoroutine();
    reticleActive = false;
    if (!state) return;
    auto found = std::find_if(dynamicReticleInfoList.begin(), dynamicReticleInfoList.end(),
                              [&](const dynamicReticleInfo& i) { return i.Name == reticleName; });
    if (found == dynamicReticleInfoList.end()) return;
    // The index moves to the entry even if that entry is disabled; reticleActive then stays false
    // and no task is started.
    currentDynamicReticleIndex = int(found - dynamicReticleInfoList.begin());
    if (!found->reticleEnabled) return;
    if (SceneObject* o = found->reticleObject.get()) o->setActive(true);
    currentReticleRectTransform = found->reticleRectTransform;
    if (engine::RectTransform* rect = currentReticleRectTransform.get())
        rect->sizeDelta = found->reticleMinDeltaSize;
    currentReticleSizeDelta = found->reticleMinDeltaSize;
    currentReticleName = found->Name;
    // Zero means no growth so far, which keeps the shrink delay in updateSystem from applying to a
    // newly shown reticle.
    lastTimeIncreaseReticleActive = 0;
    reticleActive = true;
    updateCoroutine = startTask(updateReticleTask());
}

void dynamicReticleSystem::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

// The loop has no exit of its own; it lasts until stopUpdateCoroutine stops the task.
engine::Task dynamicReticleSystem::updateReticleTask() {
    while (true) {
        updateSystem();
        co_await engine::waitForFixedUpdate();
    }
}

void dynamicReticleSystem::updateSystem() {
    dynamicReticleInfo* info = currentInfo();
    engine::RectTransform* rect = currentReticleRectTransform.get();
    if (!info || !rect) return;
    playerController* controller = mainPlayerController.get();
    playerCamera* camera = mainPlayerCamera.get();
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    bool grown = false;
    // Growths add up from the minimum: with a minimum of 50, walking 10 and air 20, a character
    // moving in the air has a target of 80.
    Vector2 target = info->reticleMinDeltaSize;
    if (info->addExtraDeltaSizeOnWalking && controller) {
        // Both readings must show movement: an axis beyond the 0.1 dead zone and a raw axis value
        // that is not zero.
        const bool pressed = std::abs(controller->getHorizontalInput()) > 0.1f ||
                             std::abs(controller->getVerticalInput()) > 0.1f;
        if (pressed && controller->getRawAxisValues() != Vector2::zero()) {
            target = target + info->deltaSizeOnWalking;
            grown = true;
        }
    }
    if (info->addExtraDeltaSizeOnRunning && controller && controller->isPlayerRunning()) {
        target = target + info->deltaSizeOnRunning;
        grown = true;
    }
    if (info->addExtraDeltaSizeOnLooking && camera && camera->isCameraRotating() &&
        (std::abs(camera->getHorizontalInput()) > 0.5f ||
         std::abs(camera->getVerticalInput()) > 0.5f)) {
        target = target + info->deltaSizeOnLooking;
        grown = true;
    }
    if (info->addExtraDeltaSizeOnAir && controller && !controller->isPlayerOnGround()) {
        target = target + info->extraDeltaSizeOnAir;
        grown = true;
    }
    const float now = engine::Time::time();
    const bool shooting =
        info->addExtraDeltaSizeOnShooting && weapons && weapons->isCharacterShooting();
    if (shooting) {
        target = target + info->extraDeltaSizeOnShooting;
        // The kick: the reticle opens by the shooting size at once, then settles.
        rect->sizeDelta = rect->sizeDelta + info->extraDeltaSizeOnShooting;
        grown = true;
    }
    // This is the size being aimed for, before the limits below are applied, so the getter can
    // differ from what is drawn.
    currentReticleSizeDelta = target;
    // After the last growth the size may hold a while before it shrinks.
    if (!shooting && !grown && useDelayToResetReticleSize && lastTimeIncreaseReticleActive != 0 &&
        now < lastTimeIncreaseReticleActive + delayToResetReticleSize)
        return;
    // Each growing step renews the time from which the delay counts. During the delay the early
    // return above also leaves the weapons' spread as it was.
    if (grown) {
        lastTimeIncreaseReticleActive = now;
        if (info->addSpreadToWeapon && weapons) {
            const float range = info->reticleMaxDeltaSize.x - info->reticleMinDeltaSize.x;
            // The ratio is how far the drawn width has opened between its limits: a width of 75
            // between 50 and 150 gives 0.25, and a spreadToWeapon of 2 makes that 0.5 before
            // clamping. Equal limits give 0 instead of a division by zero.
            const float ratio =
                range != 0 ? (rect->sizeDelta.x - info->reticleMinDeltaSize.x) / range : 0.0f;
            weapons->externalSpreadMultiplier = std::clamp(
                info->spreadToWeapon * ratio, info->minSpreadToWeapon, info->maxSpreadToWeapon);
        }
    } else if (info->addSpreadToWeapon && weapons) {
        weapons->externalSpreadMultiplier = 0;
    }
    // A fixed step of 0.02 s at speed 5 covers a tenth of the remaining distance. The cap at 1
    // keeps a high speed from overshooting the target.
    const float t =
        std::clamp(engine::Time::fixedDeltaTime() * info->reticleScaleSpeed, 0.0f, 1.0f);
    Vector2 size = Vector2::lerp(rect->sizeDelta, target, t);
    // std::clamp needs its upper bound to be no lower than its lower one, so a maximum set below
    // the minimum is raised to it.
    size.x = std::clamp(size.x, info->reticleMinDeltaSize.x,
                        std::max(info->reticleMinDeltaSize.x, info->reticleMaxDeltaSize.x));
    size.y = std::clamp(size.y, info->reticleMinDeltaSize.y,
                        std::max(info->reticleMinDeltaSize.y, info->reticleMaxDeltaSize.y));
    rect->sizeDelta = size;
}
