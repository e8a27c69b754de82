/*
 * Drives the hit feedback on the HUD as a small state machine. setDamageDir records a hit, sets
 * wounding and switches the damage screen on; fixedUpdate then raises the overlay's opacity,
 * places arrows and markers, decides when healing begins, and fades the overlay until the screen
 * is switched off. The attacker list links these steps: with showAllDamageDirections set, healing
 * waits until the list is empty. Scene data reaches the two hit entries by name through the
 * message table.
 */
#include "src/combat/health/damageScreenSystem.h"

#include <cmath>

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/combat/health/health.h"

const engine::MessageTable* damageScreenSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setDamageDirectionWithDamageScreen",
                 &damageScreenSystem::setDamageDirectionWithDamageScreen)
            .add("setDamageDirectionWithoutDamageScreen",
                 &damageScreenSystem::setDamageDirectionWithoutDamageScreen);
    return &table;
}

void damageScreenSystem::start() {
    // For an AI-controlled character neither the setup here nor the update in fixedUpdate runs.
    if (usedByAI) return;
    if (engine::Image* image = damageImage.get()) image->color = damageColor;
    if (playerCamera* camera = mainPlayerCamera.get()) {
        mainCanvasSizeDelta = camera->getMainCanvasSizeDelta();
        // Half the canvas size is kept because canvas positions are measured from its centre.
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = camera->isUsingScreenSpaceCamera();
    }
    if (checkHealthAmountOnStart) checkHealthState();
    // A camera set in scene data is kept; the player camera's own is only the fallback.
    if (!mainCamera)
        if (playerCamera* camera = mainPlayerCamera.get()) mainCamera = camera->getMainCamera();
}

void damageScreenSystem::updateScreenValues() {
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
}

void damageScreenSystem::setDamageDir(SceneObject* enemy, bool showDamageImageValue) {
    const float now = engine::Time::time();
    if (showAllDamageDirections) {
        if (!enemy) noAttackerFound = true;
        damageInfo* found = nullptr;
        // An attacker has one entry at most: a further hit from the same one renews its time,
        // which prolongs its arrow and marker and does not create a second pair.
        for (damageInfo& info : enemiesDamageList)
            if (info.enemy.get() == enemy) {
                found = &info;
                noAttackerFound = false;
            }
        if (found) {
            found->woundTime = now;
        } else {
            damageInfo info;
            info.enemy = enemy;
            Transform* parent = damageScreen ? &damageScreen->transform() : nullptr;
            // Copies an icon template under the damage screen with scale one and position zero, so
            // the template's own placement does not carry over. A missing template gives null, and
            // the entry then works without that icon.
            auto place = [parent](SceneObject* icon) -> SceneObject* {
                if (!icon) return nullptr;
                SceneObject& copy = engine::instantiate(*icon, parent);
                copy.transform().setLocalScale(Vector3::one());
                copy.transform().setLocalPosition(Vector3::zero());
                return &copy;
            };
            info.damageDirection = place(damageDirectionIcon.get());
            if (SceneObject* marker = place(damagePositionIcon.get())) {
                info.damagePosition = marker;
                // Null when the marker's transform is not a RectTransform; the canvas placement is
                // then skipped.
                info.damagePositionRectTransform =
                    dynamic_cast<engine::RectTransform*>(&marker->transform());
            }
            info.woundTime = now;
            enemiesDamageList.push_back(info);
        }
    }
    // Renewed by each hit, so continued damage keeps pushing back the start of healing.
    lastTimeWounded = now;
    showDamageImage = showDamageImageValue;
    wounding = true;
    if (SceneObject* screen = damageScreen.get()) screen->setActive(true);
}

void damageScreenSystem::checkHealthState() {
    health* h = healtManager.get();
    // Full health, or no health component, leaves the screen as it is. Otherwise an existing wound
    // is shown as if a hit had just landed, but without an attacker entry.
    if (!h || h->healthAmount >= h->maxHealthAmount) return;
    lastTimeWounded = engine::Time::time();
    showDamageImage = true;
    wounding = true;
    if (SceneObject* screen = damageScreen.get()) screen->setActive(true);
}

void damageScreenSystem::fixedUpdate() {
    if (usedByAI || !damageScreenEnabled) return;
    const float now = engine::Time::time();
    const float dt = engine::Time::deltaTime();
    engine::Image* image = damageImage.get();
    // 1. The opacity rises toward the health lost, never above the cap.
    if (wounding && showDamageImage && image) {
        Color c = image->color;
        if (c.a < maxAlphaDamage) {
            health* h = healtManager.get();
            // The target is the share of health lost: 40 of 100 left gives 0.6. A missing health
            // component or a maximum of 0 gives 0, which also avoids dividing by zero.
            const float target =
                h && h->maxHealthAmount > 0 ? 1 - h->healthAmount / h->maxHealthAmount : 0;
            // Covers a fraction of the remaining distance per step: with dt 0.02 and speed 5 the
            // fraction is 0.1, so from 0 toward 0.6 the opacity becomes 0.06. The clamp to 1 keeps
            // a long step from passing the target.
            c.a += (target - c.a) * Mathf::clamp(dt * fadeToDamageColorSpeed, 0.0f, 1.0f);
        } else {
            c.a = maxAlphaDamage;
        }
        image->color = c;
    }
    // 2. Arrows and markers per attacker.
    if (wounding && showDamageDirection) updateDamageDirections(now);
    // 3. When healing begins.
    if (wounding) {
        canStartToHeal = now > lastTimeWounded + timeToStartToHeal;
        // With per-attacker display, an empty list is enough after a hit by a known attacker, as
        // its entry has already waited out its time. A hit without an attacker leaves no lasting
        // entry, so the wait since the last hit is required instead. Without per-attacker display,
        // that wait alone decides.
        const bool begin = showAllDamageDirections
                               ? enemiesDamageList.empty() && (!noAttackerFound || canStartToHeal)
                               : canStartToHeal;
        if (begin) {
            wounding = false;
            healWounds = true;
        }
    }
    // 4. The fade out.
    if (healWounds || (wounding && showAllDamageDirections && enemiesDamageList.empty())) {
        if (showDamageImage && image) {
            Color c = image->color;
            c.a -= dt * fadeToTransparentSpeed;
            image->color = c;
            // The screen object stays on until the overlay is fully transparent; switching it off
            // earlier would cut the fade short. When no image is shown, it goes off at once.
            if (c.a > 0) return;
        }
        if (SceneObject* screen = damageScreen.get()) screen->setActive(false);
        healWounds = false;
    }
}

void damageScreenSystem::updateDamageDirections(float now) {
    // Read again on each pass because the window size can change; only the pixel-based branch uses
    // these values.
    if (!usingScreenSpaceCamera) updateScreenValues();
    Camera* camera = mainCamera.get();
    // The index moves on only when an entry stays. After a removal the next entry slides into the
    // same position, and moving on would skip it.
    for (size_t i = 0; i < enemiesDamageList.size();) {
        damageInfo& info = enemiesDamageList[i];
        SceneObject* enemy = info.enemy.get();
        // Destroys the entry's icons before erasing it, as the list holds the references used to
        // find them. The erase also invalidates info, so callers must go straight to the next
        // round.
        auto drop = [&]() {
            if (SceneObject* arrow = info.damageDirection.get()) SceneObject::destroy(*arrow);
            if (SceneObject* marker = info.damagePosition.get()) SceneObject::destroy(*marker);
            enemiesDamageList.erase(enemiesDamageList.begin() + static_cast<long>(i));
        };
        // Entries go at once when the attacker no longer exists, when the player hurt itself, or
        // when there is no camera to project with.
        if (!enemy || enemy == player.get() || !camera) {
            drop();
            continue;
        }
        const Vector3 world = enemy->transform().position();
        bool inView;
        if (usingScreenSpaceCamera) {
            // Viewport coordinates run from 0 to 1 across the view, and z is positive in front of
            // the camera. The z test matters because a point behind the camera can also land
            // within 0 to 1.
            screenPoint = camera->worldToViewportPoint(world);
            inView = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < 1 &&
                     screenPoint.y > 0 && screenPoint.y < 1;
        } else {
            screenPoint = camera->worldToScreenPoint(world);
            inView = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth &&
                     screenPoint.y > 0 && screenPoint.y < screenHeight;
        }
        SceneObject* arrow = info.damageDirection.get();
        SceneObject* marker = info.damagePosition.get();
        if (inView) {
            if (arrow) arrow->setActive(false);
            if (showDamagePositionWhenEnemyVisible && marker) {
                marker->setActive(true);
                if (usingScreenSpaceCamera) {
                    // Turns viewport coordinates into an offset from the canvas centre: x 0.75 on
                    // a canvas 1920 wide gives 1440 - 960 = 480.
                    if (engine::RectTransform* r = info.damagePositionRectTransform.get())
                        r->anchoredPosition = Vector2(
                            screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                            screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
                } else {
                    marker->transform().setPosition(Vector3(screenPoint.x, screenPoint.y, 0));
                }
            }
        } else {
            // Acts only on the change from hidden to shown, when the attacker leaves the view, and
            // swaps the marker for the arrow.
            if (arrow && !arrow->activeSelf()) {
                arrow->setActive(true);
                if (marker) marker->setActive(false);
            }
            Vector2 p;
            if (usingScreenSpaceCamera) {
                p = Vector2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                            screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
                // A point behind the camera projects mirrored through the centre, so the centred
                // vector is reversed to point to the side where the attacker really is.
                if (screenPoint.z < 0) p = p * -1.0f;
            } else {
                Vector3 s = screenPoint;
                if (s.z < 0) s = s * -1.0f;
                p = Vector2(s.x - screenWidth / 2, s.y - screenHeight / 2);
            }
            // The 90 degrees are taken off because an unturned arrow points up: straight above,
            // (0, 1) gives 90 - 90 = 0, and to the right, (1, 0) gives -90.
            angle = std::atan2(p.y, p.x) * Mathf::rad2Deg - 90;
            if (arrow) arrow->transform().setRotation(Quaternion::euler(0, 0, angle));
        }
        // Each entry expires by its own last hit: with timeToStartToHeal 3, an attacker who last
        // hit at 10 is dropped once the time is past 13, even if others are still hitting.
        if (now > info.woundTime + timeToStartToHeal) {
            drop();
            continue;
        }
        ++i;
    }
}
