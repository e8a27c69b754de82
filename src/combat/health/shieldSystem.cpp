/*
 * Holds a pool of shield points that takes hits, refills after a quiet spell, and is mirrored in a
 * slider, the owner's floating bar and a player stat. startShieldComponents has to run first,
 * because it sets the flags without which the slider, bar and stat updates return early. Damage
 * and refills both go through updateShieldSlider, which passes the new value to all three
 * displays. Values arriving from the stat side take a shorter path that leaves the stat alone.
 */
#include "src/combat/health/shieldSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/combat/health/health.h"
#include "src/combat/health/healthBarManagementSystem.h"
#include "src/progression/playerStatsSystem.h"

namespace {

// The shortest text that reads back as the same float ("100", "62.5").
std::string generalFloat(float v) {
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

void shieldSystem::startShieldComponents() {
    if (!healthBarManagerLocated)
        healthBarManagerLocated =
            healthBarManagementSystem::findManager(healthBarManager) != nullptr;
    // A maximum of 0 means "not set", so the starting amount becomes the maximum; this comes
    // before the slider is given its range.
    if (maxShieldAmount == 0) maxShieldAmount = shieldAmount;
    auxShieldAmount = shieldAmount;
    if (engine::Slider* slider = shieldSlider.get()) {
        hasShieldSlider = true;
        slider->setMaxValue(maxShieldAmount);
        slider->setValueWithoutNotify(shieldAmount);
        if (engine::Text* text = shieldSliderText.get()) text->text = generalFloat(maxShieldAmount);
        if (hideSliderWhenNotDamageReceived) setSliderParent(false);
    }
    // A floating bar alone is enough: without this, updateShieldSlider would return early for an
    // owner with no slider of its own.
    if (useHealthBarManager) hasShieldSlider = true;
    hasPlayerStatsManager = playerStatsManager.get() != nullptr;
    eventOnStartShield.invoke();
    originalUseShield = useShield;
}

void shieldSystem::setUseShieldState(bool state) {
    useShield = state;
    SceneObject* panel = shieldPanel.get();
    if (showShieldBarPanelEnabled && panel && panel->activeSelf() != state) panel->setActive(state);
}

// Returns true when the shield took the hit, false when it is off or empty. One hit never takes
// more than is left: with 30 points and 50 damage, 30 are removed, the result is still true, and
// the other 20 are not reported to the caller.
bool shieldSystem::receiveDamage(float damageAmount, SceneObject* attacker) {
    if (!useShield || !(shieldAmount > 0)) return false;
    shieldAmount -= std::min(shieldAmount, damageAmount);
    auxShieldAmount = shieldAmount;
    // Listeners run after the amount has dropped but before the slider is refreshed, and the
    // damage events come ahead of the destroyed event.
    eventOnDamageShield.invoke();
    eventOnDamageShieldWithAttacker.invoke(attacker);
    if (shieldAmount <= 0) {
        shieldAmount = 0;
        eventOnShieldDestroyed.invoke();
    }
    updateShieldSlider(shieldAmount);
    lastShieldDamageTime = engine::Time::time();
    return true;
}

void shieldSystem::getShield(float amount) {
    if (!std::isfinite(amount)) {
        // From a pickup or a scene callback; a NaN would keep the shield broken for good.
        Debug::logWarning(sceneObject().name() + " ignored a shield amount that is not a number",
                          this);
        auxShieldAmount = shieldAmount;
        return;
    }
    if (!dead) {
        // Remembered before the refill so that the regenerate event fires only on the step from
        // exactly 0 to above 0, not on every later tick. With a maximum of 100, 90 plus 25 gives
        // 100.
        shieldPreviouslyDestroyed = shieldAmount == 0;
        // Up to the maximum; a negative amount never takes the shield below empty.
        shieldAmount = std::max(0.0f, std::min(shieldAmount + amount, maxShieldAmount));
        updateShieldSlider(shieldAmount);
        if (shieldPreviouslyDestroyed && shieldAmount > 0) eventOnStartRegenerateShield.invoke();
    }
    auxShieldAmount = shieldAmount;
}

// Needs regular calls, since constant regeneration adds speed times the frame's delta time. The
// wait counts from the later of the last shield hit and the last health hit, so damage to either
// one holds regeneration back.
void shieldSystem::updateSliderState() {
    if (!useShield || dead || !regenerateShield) return;
    const float now = engine::Time::time();
    const health* owner = mainHealth.get();
    const float lastHealthDamage = owner ? owner->lastDamageTime : 0;
    const bool waited = now > lastShieldDamageTime + regenerateShieldTime &&
                        now > lastHealthDamage + regenerateShieldTime;
    if (!waited || !(maxShieldAmount > shieldAmount)) return;
    if (constantShieldRegenerate) {
        if (regenerateShieldSpeed > 0) getShield(regenerateShieldSpeed * engine::Time::deltaTime());
    } else {
        getShield(regenerateShieldAmount);
        // Restarts the wait, so each lump needs a full pause: with a wait of 3 and a last hit at
        // time 5, the first lump comes just after 8 and the next just after 11. The constant
        // branch leaves the time alone and so runs on every call.
        lastShieldDamageTime = now;
    }
}

void shieldSystem::increaseMaxShieldAmount(float newAmount) {
    maxShieldAmount += newAmount;
    updateShieldSliderMaxValue(maxShieldAmount);
}

// Also refills the shield to the new maximum and writes both stats: 40 of 100 with a multiplier of
// 1.5 becomes 150 of 150. increaseMaxShieldAmount leaves the current amount and the stats
// untouched.
void shieldSystem::increaseMaxShieldAmountByMultiplier(float amountMultiplier) {
    maxShieldAmount *= amountMultiplier;
    updateShieldSliderMaxValue(maxShieldAmount);
    writeStat(maxShieldStatName, maxShieldAmount);
    shieldAmount = maxShieldAmount;
    updateShieldSliderInternally(shieldAmount);
    auxShieldAmount = shieldAmount;
    writeStat(shieldStatName, shieldAmount);
}

// Uses updateShieldSliderInternally because updateShieldSlider would write the stat again. The int
// argument is ignored.
void shieldSystem::updateShieldAmountWithoutUpdatingStatManager(int, float amount) {
    shieldAmount = amount;
    updateShieldSliderInternally(shieldAmount);
    auxShieldAmount = shieldAmount;
}

void shieldSystem::updateMaxShieldAmountWithoutUpdatingStatManager(int, float amount) {
    maxShieldAmount = amount;
    if (engine::Slider* slider = shieldSlider.get()) slider->setMaxValue(amount);
}

void shieldSystem::updateShieldSliderMaxValue(float newMaxValue) {
    if (!hasShieldSlider) return;
    if (engine::Slider* slider = shieldSlider.get()) slider->setMaxValue(newMaxValue);
    if (healthBarManagementSystem* bars = ownersBars())
        bars->updateShieldSliderMaxValue(mainHealth->currentID, newMaxValue);
    checkHideSliderParent();
}

// Null unless floating bars are in use, the manager was found at start and mainHealth is set;
// callers rely on that last check when they read mainHealth->currentID.
healthBarManagementSystem* shieldSystem::ownersBars() const {
    if (!useHealthBarManager || !healthBarManagerLocated || !mainHealth) return nullptr;
    return healthBarManager.get();
}

void shieldSystem::checkEventsForShieldState() {
    if (!useShield) {
        eventToCheckIfShieldIsNotActive.invoke();
    } else if (shieldAmount > 0) {
        eventToCheckIfShieldIsActive.invoke();
    } else {
        eventToCheckIfShieldIsDestroyed.invoke();
    }
}

void shieldSystem::updateShieldSlider(float value) {
    if (!hasShieldSlider) return;
    updateShieldSliderInternally(value);
    if (shieldSlider) checkHideSliderParent();
    if (healthBarManagementSystem* bars = ownersBars(); bars && bars->showSlidersActive)
        bars->updateShieldSliderAmount(mainHealth->currentID, value);
    writeStat(shieldStatName, shieldAmount);
}

void shieldSystem::checkHideSliderParent() {
    if (!hideSliderWhenNotDamageReceived) return;
    // Stopping the earlier task first keeps a single countdown running, so repeated hits extend
    // the time the slider stays visible.
    stopTask(hideSliderTask);
    lastTimeHideSliderChecked = engine::Time::time();
    hideSliderTask = startTask(hideSlider());
}

// Shows the slider, then hides it once the delay has passed since the last change, or at once
// when the player's menu opens.
engine::Task shieldSystem::hideSlider() {
    setSliderParent(true);
    for (;;) {
        const health* owner = mainHealth.get();
        if (engine::Time::time() > lastTimeHideSliderChecked + timeToHideSliderAfterDamage ||
            (owner && owner->playerMenuActive))
            break;
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    setSliderParent(false);
}

void shieldSystem::setSliderParent(bool shown) {
    engine::RectTransform* slider = mainSliderTransform.get();
    engine::RectTransform* parent = shown ? mainSliderParent.get() : hiddenSliderParent.get();
    // Showing and hiding is done by moving the slider between two parents; if the slider or the
    // wanted parent is missing, it stays where it is.
    if (!slider || !parent) return;
    slider->setParent(parent, false);
    slider->setLocalPosition(Vector3::zero());
    slider->setLocalRotation(Quaternion::identity());
}

void shieldSystem::updateShieldSliderInternally(float value) {
    engine::Slider* slider = shieldSlider.get();
    if (!slider) return;
    slider->setValueWithoutNotify(value);
    // Whole numbers, halves to the even neighbour (2.5 shows 2, 3.5 shows 4).
    if (engine::Text* text = shieldSliderText.get())
        text->text = std::to_string(engine::Mathf::roundToInt(value));
}

// The stat takes the value as it is; a stat that sends its value on update reaches the shield
// back through the setters that do not write the stat again.
void shieldSystem::writeStat(const std::string& statName, float value) {
    playerStatsSystem* stats = playerStatsManager.get();
    if (!hasPlayerStatsManager || !stats) return;
    stats->updateStatValue(statName, value);
}
