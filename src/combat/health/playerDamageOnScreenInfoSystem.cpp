/*
 * Draws floating damage and heal numbers for one player. awake registers it with the manager, and
 * addNewTarget gives a new target a hidden container on the HUD. setDamageInfo spawns numbers
 * inside that container and starts a moveNumber task for each, which destroys its number at the
 * end. Beside those tasks, fixedUpdate moves containers over their targets, forgets destroyed
 * numbers and hides containers that have none left. They share targetInfoList, and since hits
 * arrive by position in it, its order matters.
 */
#include "src/combat/health/playerDamageOnScreenInfoSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/combat/health/damageInScreen.h"
#include "src/core/utils/QRN_Utils.h"

namespace {

// A number that starts where another number of the same target still shows is lifted above it,
// as often as it takes: numbers of quick hits stack up and each reads on its own. Each lift puts
// it a unit clear of the number it met, so float rounding cannot meet that number again, and it
// rises past each number at most once.
void liftClearOfTheOtherNumbers(engine::RectTransform& number) {
    const Transform* container = number.parent();
    if (!container) return;
    const std::size_t mostLifts = container->children().size();
    std::size_t lifts = 0;
    for (bool lifted = true; lifted && lifts <= mostLifts; ++lifts) {
        lifted = false;
        for (const Transform* child : container->children()) {
            const auto* other = dynamic_cast<const engine::RectTransform*>(child);
            if (!other || other == &number || !other->sceneObject().activeSelf() ||
                !other->sceneObject().getComponentInChildren<engine::Text>(true))
                continue;
            // Read again for each child, because a lift earlier in this same pass has already
            // moved the number.
            const Vector2 a = number.anchoredPosition, b = other->anchoredPosition;
            const Vector2 half = (number.sizeDelta + other->sizeDelta) * 0.5f;
            if (std::fabs(a.x - b.x) >= half.x || std::fabs(a.y - b.y) >= half.y) continue;
            // With two numbers 30 high and the other at y 10, half.y is 30 and the new y is 41:
            // the distance of 31 no longer counts as overlap. Another child may be overlapped now,
            // so a further pass follows.
            number.anchoredPosition = Vector2(a.x, b.y + half.y + 1);
            lifted = true;
        }
    }
}

}  // namespace

// When no manager is found the drawer switches itself off through showDamageActive, the flag on
// which setDamageInfo and fixedUpdate return early.
void playerDamageOnScreenInfoSystem::awake() {
    if (!showDamageActive) return;
    damageOnScreenInfoSystem* manager = damageInScreen::findManager(damageOnScreenInfoManager);
    if (!manager) {
        showDamageActive = false;
        return;
    }
    manager->addNewPlayer(*this);
}

void playerDamageOnScreenInfoSystem::start() {
    if (playerCamera* rig = mainPlayerCamera.get()) {
        // The HUD canvas is the rig's; a rig that was never told its canvas keeps ours.
        if (rig->getMainCanvasSizeDelta() != Vector2::zero())
            mainCanvasSizeDelta = rig->getMainCanvasSizeDelta();
        usingScreenSpaceCamera = rig->usingScreenSpaceCamera;
        if (!mainCamera) mainCamera = rig->getMainCamera();
    }
    // Taken after the rig's size is in, since fixedUpdate subtracts this half to turn positions
    // counted from the canvas corner into positions counted from its centre.
    halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
}

void playerDamageOnScreenInfoSystem::addNewTarget(
    const damageOnScreenInfoSystem::targetInfo& newTarget) {
    // The HUD panel is looked up only on the first call. If that finds nothing,
    // mainPanelParentLocated stays false, so later targets are ignored too and setDamageInfo draws
    // nothing.
    if (!mainPanelParentChecked) {
        mainPanelParentChecked = true;
        if (!damageNumberParent)
            if (SceneObject* panel = QRN_Utils::getHudElementParent(player.get(), mainPanelName)) {
                damageNumberParent = &panel->transform();
                QRN_Utils::updateCanvasValuesByPlayer(player.get(), nullptr, panel);
            }
        mainPanelParentLocated = static_cast<bool>(damageNumberParent);
    }
    if (!mainPanelParentLocated || !damageNumberTargetParent) return;
    for (const auto& t : targetInfoList)
        if (t.ID == newTarget.ID) return;
    damageOnScreenInfoSystem::targetInfo info = newTarget;
    info.damageNumberInfoList.clear();
    SceneObject& container =
        engine::instantiate(*damageNumberTargetParent, damageNumberParent.get(), false);
    container.transform().setLocalPosition(Vector3::zero());
    container.transform().setLocalScale(Vector3(1, 1, 1));
    info.iconContainer = &container;
    info.targetRectTransform = dynamic_cast<engine::RectTransform*>(&container.transform());
    info.mainCanvasGroup = container.getComponent<engine::CanvasGroup>();
    if (placeMarkAboveDamagedTargets)
        if (auto* mark = container.getComponentInChildren<engine::RawImage>(true))
            mark->setEnabled(true);
    // Marked as shown although nothing was switched yet: showContainer returns early when the
    // state is unchanged, and the hiding below could otherwise be skipped.
    info.iconActive = true;
    targetInfoList.push_back(std::move(info));
    showContainer(targetInfoList.back(), false);
}

// Acts only on a change of state, so fixedUpdate can call it each step. With a canvas group in use
// only the alpha changes and the object stays active.
void playerDamageOnScreenInfoSystem::showContainer(damageOnScreenInfoSystem::targetInfo& target,
                                                   bool state) {
    if (target.iconActive == state) return;
    target.iconActive = state;
    if (useCanvasGroupOnIcons && target.mainCanvasGroup)
        target.mainCanvasGroup->alpha = state ? 1.0f : 0.0f;
    else if (SceneObject* container = target.iconContainer.get())
        container->setActive(state);
}

std::string playerDamageOnScreenInfoSystem::amountText(float amount) {
    char buffer[32];
    if (amount >= 1) {
        std::snprintf(buffer, sizeof(buffer), "%.0f", static_cast<double>(amount));
    } else {
        // Keeps a tiny hit from reading as 0.0: 0.04 becomes 0.1, while an amount of exactly 0
        // still shows as 0.0.
        if (amount > 0 && amount < 0.1f) amount = 0.1f;
        std::snprintf(buffer, sizeof(buffer), "%.1f", static_cast<double>(amount));
    }
    return buffer;
}

// Creates one number in the target's container and appends its entry to damageNumberInfoList, so
// after a non-null result the caller finds the new entry at back(). Null means that nothing was
// added.
SceneObject* playerDamageOnScreenInfoSystem::spawnText(damageOnScreenInfoSystem::targetInfo& target,
                                                       const std::string& text, Color color) {
    SceneObject* container = target.iconContainer.get();
    if (!container || !damageNumberText) return nullptr;
    SceneObject& number = engine::instantiate(*damageNumberText, &container->transform(), false);
    number.setActive(true);
    number.transform().setLocalScale(Vector3(1, 1, 1));
    number.transform().setLocalPosition(Vector3::zero());
    if (auto* label = number.getComponentInChildren<engine::Text>(true)) {
        label->text = text;
        label->color = color;
    }
    damageOnScreenInfoSystem::damageNumberInfo info;
    info.damageNumberText = number.getComponentInChildren<engine::Text>(true);
    info.damageNumberRectTransform = dynamic_cast<engine::RectTransform*>(&number.transform());
    target.damageNumberInfoList.push_back(info);
    target.containsNumberToShow = true;
    return &number;
}

void playerDamageOnScreenInfoSystem::setDamageInfo(int targetIndex, float amount, bool isDamage,
                                                   Vector3 direction, float healthAmount,
                                                   float criticalDamageProbability) {
    if (!showDamageActive || !mainPanelParentLocated || targetIndex < 0 ||
        targetIndex >= static_cast<int>(targetInfoList.size()))
        return;
    damageOnScreenInfoSystem::targetInfo& target = targetInfoList[static_cast<size_t>(targetIndex)];
    // A dead target takes no more numbers until a call reports health above zero, which counts as
    // a revival.
    if (target.isDead) {
        if (healthAmount <= 0) return;
        target.isDead = false;
    }
    Color color = isDamage ? damageColor : healColor;
    std::string sign;
    if (useRandomColor) {
        const float r = engine::Random::value(), g = engine::Random::value(),
                    b = engine::Random::value();
        // A random colour no longer tells damage from healing, so a sign before the amount does.
        color = Color(r, g, b, randomColorAlpha);
        // One character, not a one-letter literal: GCC 12 falsely warns (-Wrestrict) there.
        sign.assign(1, isDamage ? '-' : '+');
    }
    SceneObject* number = spawnText(target, sign + amountText(amount), color);
    if (!number) return;
    target.damageNumberInfoList.back().movement =
        startTask(moveNumber(target.damageNumberInfoList.back().damageNumberRectTransform,
                             target.target, isDamage, Vector2(direction.x, direction.y)));
    // A critical hit adds its text, flying as a damage number along the reversed hit direction.
    if (criticalDamageProbability == 1 &&
        spawnText(target, "<b>" + criticalDamageText + "</b>", damageColor))
        target.damageNumberInfoList.back().movement =
            startTask(moveNumber(target.damageNumberInfoList.back().damageNumberRectTransform,
                                 target.target, true, Vector2(-direction.x, -direction.y)));
    // Set last, so the killing hit still gets its own number before later ones are refused.
    if (healthAmount <= 0) target.isDead = true;
}

// Runs one number's life across frames, from its scattered start to its destruction. The
// references are taken by value because the task outlives the call, and list entries may move or
// vanish between frames.
engine::Task playerDamageOnScreenInfoSystem::moveNumber(Ref<engine::RectTransform> number,
                                                        Ref<Transform> target, bool isDamage,
                                                        Vector2 direction) {
    if (!number) co_return;
    float rise = movementAmount, radius = maxRadiusToInstantiate;
    // Distance changes the rise and the radius: with a movementAmount of 50, a distance of 20 and
    // a multiplier of 2, d is 40 and the rise is 10. fabs keeps both from going negative.
    if (checkDistanceToTarget && player && target) {
        const float d = Vector3::distance(player->transform().position(), target->position()) *
                        distanceMultiplierAmount;
        rise = std::fabs(rise - d);
        radius = std::fabs(radius - d);
    }
    if (!useRandomDirection)
        number->anchoredPosition =
            number->anchoredPosition + engine::Random::insideUnitCircle() * radius;
    // Comes after the scatter and before the goal, which is measured from the final starting
    // place.
    liftClearOfTheOtherNumbers(*number);
    Vector2 goal = number->anchoredPosition + Vector2(0, rise);
    if (useRandomDirection)
        goal =
            number->anchoredPosition +
            Vector2(engine::Random::range(-1.0f, 1.0f), engine::Random::range(-1.0f, 1.0f)) * rise;
    // Overrides either goal above for damage; heals keep theirs. The direction is not normalized
    // here, so a longer one carries the number further.
    if (useProjectileDirection && isDamage) goal = number->anchoredPosition + direction * rise;
    // With a rise of 50 and a downMovementAmount of 2 the number climbs 50, then falls 100 and
    // ends 50 below its start. With a random direction there is no second leg.
    for (int leg = 0; leg < 2; ++leg) {
        // Toward the goal at the set speed; within 0.1 it is reached. A number destroyed
        // meanwhile counts as arrived.
        while (number && Vector2::distance(number->anchoredPosition, goal) > 0.1f) {
            // deltaTime makes movementSpeed a speed per second; it has to be above zero for the
            // number to arrive and be destroyed.
            number->anchoredPosition = Vector2::moveTowards(
                number->anchoredPosition, goal, movementSpeed * engine::Time::deltaTime());
            co_await engine::nextFrame();
        }
        if (!number || useRandomDirection) break;
        goal = number->anchoredPosition - Vector2(0, rise * downMovementAmount);
    }
    // Once the object is destroyed, the text reference in the target's list reads as null, by
    // which fixedUpdate knows to drop the entry.
    if (number) engine::Object::destroy(&number->sceneObject());
}

void playerDamageOnScreenInfoSystem::fixedUpdate() {
    if (!showDamageActive || showDamagePaused) return;
    Camera* camera = mainCamera.get();
    // IDs are collected and removed after the loop, since removal erases from the list being
    // walked.
    std::vector<int> toRemove;
    for (damageOnScreenInfoSystem::targetInfo& t : targetInfoList) {
        // A dead target marked for removal is dropped only here, with no numbers left, so its last
        // number can finish first.
        if (!t.containsNumberToShow) {
            showContainer(t, false);
            if (t.isDead && t.removeDamageInScreenOnDeath) toRemove.push_back(t.ID);
            continue;
        }
        if (!t.target || !t.iconContainer) {
            toRemove.push_back(t.ID);
            continue;
        }
        if (camera) {
            Vector3 point = t.target->position();
            if (t.useIconOffset) point = point + t.iconOffset;
            const Vector3 s = usingScreenSpaceCamera ? camera->worldToViewportPoint(point)
                                                     : camera->worldToScreenPoint(point);
            if (s.z > 0) {
                showContainer(t, true);
                if (usingScreenSpaceCamera) {
                    // Viewport coordinates run from 0 to 1: on a canvas 1280 wide, an s.x of 0.75
                    // gives 960, and less the half of 640 that is 320 right of the centre.
                    if (engine::RectTransform* rect = t.targetRectTransform.get())
                        rect->anchoredPosition =
                            Vector2(s.x * mainCanvasSizeDelta.x, s.y * mainCanvasSizeDelta.y) -
                            halfMainCanvasSizeDelta;
                } else {
                    t.iconContainer->transform().setPosition(Vector3(s.x, s.y, 0));
                }
            } else {
                showContainer(t, false);
            }
        }
        std::erase_if(t.damageNumberInfoList,
                      [](const damageOnScreenInfoSystem::damageNumberInfo& n) {
                          return !n.damageNumberText;
                      });
        if (t.damageNumberInfoList.empty()) t.containsNumberToShow = false;
    }
    for (int id : toRemove) removeElementFromListByPlayer(id);
}

void playerDamageOnScreenInfoSystem::removeElementFromList(int objectID) {
    for (size_t i = 0; i < targetInfoList.size(); ++i)
        if (targetInfoList[i].ID == objectID) {
            if (SceneObject* container = targetInfoList[i].iconContainer.get())
                engine::Object::destroy(container);
            targetInfoList.erase(targetInfoList.begin() + static_cast<long>(i));
            return;
        }
}

// The manager is told first, with this drawer named as the caller; the own entry goes in either
// case, also without a manager.
void playerDamageOnScreenInfoSystem::removeElementFromListByPlayer(int objectID) {
    if (damageOnScreenInfoSystem* manager = damageOnScreenInfoManager.get())
        manager->removeElementFromTargetListCalledByPlayer(objectID, this);
    removeElementFromList(objectID);
}
