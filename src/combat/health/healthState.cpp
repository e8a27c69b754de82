// Health outside the damage pipeline: healing and regeneration, threshold events, the stats
// link, hits and kills without an attacker, resurrection and the shield switch.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/damageHitReactionSystem.h"
#include "src/combat/health/damageInScreen.h"
#include "src/combat/health/health.h"
#include "src/combat/health/shieldSystem.h"
#include "src/progression/playerStatsSystem.h"

namespace {

// Amounts from outside (pickups, scene callbacks) that are not finite would poison health.
bool finiteAmount(float amount, const health& h, const char* what) {
    // A NaN would pass through the std::min caps below, since comparisons with it are false, and
    // would then stay in healthAmount through later additions. Infinities are refused as well.
    if (std::isfinite(amount)) return true;
    Debug::logWarning(
        h.sceneObject().name() + " ignored a " + what + " amount that is not a number", &h);
    return false;
}

}  // namespace

// ---- healing and amounts ----

void health::getHealth(float amount) {
    // The number is shown before the healing is applied, so showScreenInfo gets the health as it
    // was before. The raw amount is shown even if the cap then cuts it.
    if (damageInScreen* numbers = damageInScreenManager.get())
        numbers->showScreenInfo(amount, false, Vector3::zero(), healthAmount, 0);
    addHealth(amount);
}

// Adds up to the maximum: 90 plus 30 with a maximum of 100 gives 100. The bar and the stat are
// updated before the threshold events, so listeners see them current.
void health::addHealth(float amount) {
    if (!dead && finiteAmount(amount, *this, "healing")) {
        healthAmount = std::min(healthAmount + amount, maxHealthAmount);
        updateSlider(healthAmount);
        checkEventOnHealthValueList(false);
    }
    // Runs even when the healing was refused, which drops pickup reservations that were never
    // applied. It comes after the events so that it also takes in health changed by a listener.
    auxHealthAmount = healthAmount;
}

// Same result as addHealth for a caller that is itself the stat. Going through updateSlider here
// would write the stat again and could send its value straight back. The unnamed integer is not
// read.
void health::addHealthWithoutUpdatingStatManager(int, float amount) {
    if (!dead && finiteAmount(amount, *this, "healing")) {
        healthAmount = std::min(healthAmount + amount, maxHealthAmount);
        // The bar follows; the stat that called is not written back.
        updateSliderInternally(healthAmount);
        checkEventOnHealthValueList(false);
    }
    auxHealthAmount = healthAmount;
}

// Sets health instead of adding to it: 150 with a maximum of 100 gives 100. A dead character keeps
// its amount, so this cannot revive anyone.
void health::updateHealthAmountWithoutUpdatingStatManager(int, float amount) {
    if (!dead && finiteAmount(amount, *this, "health")) {
        healthAmount = std::min(amount, maxHealthAmount);
        updateSliderInternally(healthAmount);
        checkEventOnHealthValueList(false);
    }
    auxHealthAmount = healthAmount;
}

void health::updateMaxHealthAmountWithoutUpdatingStatManager(int, float newAmount) {
    if (!finiteAmount(newAmount, *this, "maximum health")) return;
    // The new total, not the difference, is recorded as the last increase, so
    // checkLastIncreaseMaxHealthAmount refills after a positive total. Health itself is left alone
    // here and may stand above a lowered maximum until it is clamped.
    maxHealthAmount = lastIncreaseMaxHealthAmount = newAmount;
    updateSliderMaxValue(maxHealthAmount);
}

void health::updateRegenerateAmountWithoutUpdatingStatManager(int, float newAmount) {
    regenerateAmount = newAmount;
}

// Goes through addHealth, so it does nothing for a dead character and runs the healing threshold
// events. Health of 35 with a maximum of 100 adds 65.
void health::setHealthAmountOnMaxValue() {
    addHealth(maxHealthAmount - healthAmount);
}

// Needs a maximum of zero or more, because std::clamp is undefined when the upper bound is below
// the lower one. Unlike addHealth it runs no threshold events.
void health::clampHealthAmountToMaxHealth() {
    healthAmount = std::clamp(healthAmount, 0.0f, maxHealthAmount);
    auxHealthAmount = healthAmount;
    updateSlider(healthAmount);
}

// After a raise the character is filled up; after a change of zero or less, health is just brought
// within the new maximum.
void health::checkLastIncreaseMaxHealthAmount() {
    if (lastIncreaseMaxHealthAmount > 0) {
        setHealthAmountOnMaxValue();
    } else {
        clampHealthAmountToMaxHealth();
    }
}

// Takes a difference, not a total: 20 on a maximum of 100 makes 120 and fills a living character
// to 120. A negative value lowers both, so -30 leaves 70.
void health::increaseMaxHealthAmount(float newAmount) {
    if (!finiteAmount(newAmount, *this, "maximum health")) return;
    lastIncreaseMaxHealthAmount = newAmount;
    maxHealthAmount += newAmount;
    updateSliderMaxValue(maxHealthAmount);
    updatePlayerStatesManagerMaxHealthValue();
    // The maximum must already be changed, since this call caps at it. It skips the stat, and the
    // health stat is written once by the line after.
    updateHealthAmountWithoutUpdatingStatManager(0, maxHealthAmount);
    updatePlayerStatsManagerValue();
}

// Scales the maximum and fills a living character to it: 100 with a multiplier of 1.5 becomes 150.
// The order matters as in increaseMaxHealthAmount.
void health::increaseMaxHealthAmountByMultiplier(float amountMultiplier) {
    if (!finiteAmount(amountMultiplier, *this, "maximum health multiplier")) return;
    maxHealthAmount *= amountMultiplier;
    updateSliderMaxValue(maxHealthAmount);
    updatePlayerStatesManagerMaxHealthValue();
    updateHealthAmountWithoutUpdatingStatManager(0, maxHealthAmount);
    updatePlayerStatsManagerValue();
}

// Moves the bar and writes the stat. Code that answers a stat change calls updateSliderInternally
// instead, so the change does not go round again.
void health::updateSlider(float value) {
    updateSliderInternally(value);
    updatePlayerStatsManagerValue();
}

namespace {

// The stat is set to the value, so a stat that sends its value on update tells its listeners
// (a stat bound back to health answers through the ...WithoutUpdatingStatManager operations).
void writeStat(playerStatsSystem* stats, const std::string& name, float value) {
    if (stats) stats->updateStatValue(name, value);
}

}  // namespace

void health::updatePlayerStatsManagerValue() {
    if (hasPlayerStatsManager) writeStat(playerStatsManager.get(), healthStatName, healthAmount);
}

void health::updatePlayerStatesManagerMaxHealthValue() {
    if (hasPlayerStatsManager)
        writeStat(playerStatsManager.get(), maxHealthStatName, maxHealthAmount);
}

// ---- threshold events ----

void health::checkEventOnHealthValueList(bool receivingDamage) {
    if (!useEventOnHealthValueList) return;
    for (size_t i = 0; i < eventOnHealthValueList.size(); ++i) {
        eventOnHealthValue& e = eventOnHealthValueList[i];
        if (!e.eventEnabled || e.useEventOnDamageReceived != receivingDamage) continue;
        // Entries without callEventOnce are not held back: they fire again at each check for which
        // the condition holds.
        if (e.eventActivated && e.callEventOnce) continue;
        // In percentage mode 30 of 120 reads as 25. A maximum of zero falls back to the raw
        // amount, which avoids the division.
        const float v = e.useDamagePercentage && maxHealthAmount != 0
                            ? healthAmount / maxHealthAmount * 100
                            : healthAmount;
        const bool fires = receivingDamage ? v < e.minDamageToReceive : v >= e.minDamageToReceive;
        if (!fires) continue;
        // Marked before the call, so a listener that changes health and re-enters this check does
        // not fire a once-only entry again.
        e.eventActivated = true;
        if (showDamageReceivedDebugInfo) Debug::log("activate health event " + e.Name);
        e.eventToCall.invoke();
    }
}

// Rearms once-only entries. Disabled ones keep their mark, so enabling one later does not by
// itself let it fire again.
void health::resetEventOnHealthValueList() {
    if (!useEventOnHealthValueList) return;
    for (eventOnHealthValue& e : eventOnHealthValueList)
        if (e.eventEnabled) e.eventActivated = false;
}

// Changes the first entry with this name and stops; later duplicates are not reached and an
// unknown name does nothing.
void health::setEventOnHealthValueEnabledState(bool state, const std::string& stateName) {
    for (eventOnHealthValue& e : eventOnHealthValueList) {
        if (e.Name == stateName) {
            e.eventEnabled = state;
            return;
        }
    }
}

void health::setEventOnHealthValueEnabledState(const std::string& stateName) {
    setEventOnHealthValueEnabledState(true, stateName);
}

void health::setEventOnHealthValueDisabledState(const std::string& stateName) {
    setEventOnHealthValueEnabledState(false, stateName);
}

// ---- hits and kills without an attacker ----
// They use the receiver's own object as attacker and projectile. They pass damageConstant true:
// the one-hit-per-projectile memory would otherwise drop a second such call within 0.3 s of
// the first (a scripted hit followed by a kill would not kill).

void health::killCharacter() {
    const Transform& t = transform();
    SceneObject* self = &sceneObject();
    setDamage(healthAmount, t.forward(), t.position() + t.up() * 1.5f, self, self, true, false,
              true, false, false, false, -1, -1);
}

// Here the caller chooses damageConstant. With false, the one-hit-per-projectile memory applies
// and can drop the kill if the same projectile has just hit.
void health::killCharacter(Vector3 fromDirection, Vector3 damagePos, SceneObject* attacker,
                           SceneObject* projectile, bool damageConstant) {
    setDamage(healthAmount, fromDirection, damagePos, attacker, projectile, damageConstant, false,
              true, false, false, false, -1, -1);
}

void health::killByButton() {
    killCharacter();
}

// The force switch must be off before the kill, because the ragdoll may start during it.
// Afterwards the switch is on, whatever it was before.
void health::killByButtonWithoutRagdollForce() {
    // The body falls where it stands: the ragdoll takes no push from the killing hit.
    if (ragdollActivator* ragdoll = ragdollManager.get())
        ragdoll->setApplyForceOnRagdollActiveState(false);
    killByButton();
    // The reference is read again because the kill runs damage code and listeners that may have
    // removed the ragdoll.
    if (ragdollActivator* ragdoll = ragdollManager.get())
        ragdoll->setApplyForceOnRagdollActiveState(true);
}

void health::takeHealth(float damageAmount) {
    const Transform& t = transform();
    SceneObject* self = &sceneObject();
    setDamage(damageAmount, t.forward(), t.position() + t.up() * 1.5f, self, self, true, false,
              true, false, false, false, -1, -1);
}

void health::TakeDamage(float damage) {
    takeHealth(damage);
}

// Differs from takeHealth in the eighth argument alone, false here and true there.
// takeConstantDamageWithoutShield relies on that difference by calling takeHealth.
void health::takeConstantDamage(float damageAmount) {
    const Transform& t = transform();
    SceneObject* self = &sceneObject();
    setDamage(damageAmount, t.forward(), t.position() + t.up() * 1.5f, self, self, true, false,
              false, false, false, false, -1, -1);
}

void health::takeConstantDamageWithoutShield(float damageAmount) {
    takeHealth(damageAmount);
}

// The earlier pause state is saved and put back, so a pause set by another caller outlives this
// hit. Without a reaction system the pause calls do nothing and the damage is still dealt.
void health::takeHealthWithoutDamageReaction(float damageAmount) {
    const bool paused = isDamageReactionPaused();
    setDamageReactionPausedState(true);
    takeHealth(damageAmount);
    setDamageReactionPausedState(paused);
}

void health::damageSpot(int elementIndex, float damageAmount) {
    const Transform& t = transform();
    // An index out of range, or a spot without a transform, leaves the hit at the character's own
    // position. The damage is dealt in either case.
    Vector3 position = t.position();
    if (elementIndex >= 0 && elementIndex < static_cast<int>(advancedSettings.weakSpots.size())) {
        if (Transform* spot = advancedSettings.weakSpots[elementIndex].spotTransform.get())
            position = spot->position();
    }
    SceneObject* self = &sceneObject();
    // The seventh and tenth arguments are true and the eighth is false, the reverse of takeHealth.
    setDamage(damageAmount, t.forward(), position, self, self, true, true, false, false, true,
              false, -1, -1);
}

// The source supplies the direction and the hit point; the attacker is still the character itself.
// Without a source no damage is dealt.
void health::takeDamageFromDebugDamageSourceTransform(float damageAmount) {
    Transform* source = debugDamageSourceTransform.get();
    if (!source) return;
    SceneObject* self = &sceneObject();
    setDamage(damageAmount, source->forward(), source->position(), self, self, true, false, true,
              false, false, false, -1, -1);
}

// ---- resurrection ----

void health::resurrect() {
    dead = false;
    healthAmount = maxHealthAmount;
    // Pickups reserve room against the auxiliary amount: a stale one (0 after death) would
    // report room on a full character.
    auxHealthAmount = healthAmount;
    lastTimeDead = engine::Time::time();
    resurrectAfterDelayEventSent = false;
    // A bar removed at death comes back with a new id.
    if (healthSliderRemoved) initializeHealthBar();
    updateSlider(healthAmount);
    resurrectFunctionCall.invoke();
    // Runs with the marks of the previous life still set: a once-only healing entry that has fired
    // before stays silent here. resetEventOnHealthValueList below then rearms the enabled entries.
    checkEventOnHealthValueList(false);
    if (shieldSystem* shield = mainShieldSystem.get(); shield && useShield)
        shield->setDeadState(false);
    restoreOriginalWeakSpotHealthAmountValues();
    resetEventOnHealthValueList();
    // A character with a ragdoll stands up through its get-up (which gives control back once
    // the body is up); the ragdoll's own get-up calls this first, and is not started again.
    if (ragdollActivator* ragdoll = ragdollInUse()) {
        // The get-up is started when the ragdoll still counts as dead and is not itself the
        // caller. Without the second test a revival begun by the ragdoll would start a second one.
        if (ragdoll->playerState == ragdollActivator::healthState::dead &&
            !ragdoll->isRevivingHealth())
            ragdoll->setcheckToGetUpState();  // the checkpoints decide first, as on the damage path
    } else {
        handOverDeathState(false);
    }
}

// Sends the event and changes nothing itself; the revival is up to the listeners.
void health::resurrectFromExternalCall() {
    if (dead) eventToResurrectAfterDelay.invoke();
}

// Pausing and resuming both restamp lastTimeDead and lower the sent flag, so time spent before the
// switch is not carried over.
void health::setPauseResurrectCheckState(bool state) {
    pauseResurrectAfterDelay = state;
    lastTimeDead = engine::Time::time();
    resurrectAfterDelayEventSent = false;
}

// Used in both directions when no ragdoll handles the body. It tells the player controller, then
// the animator, and falls back to an animator among the children when none is assigned.
void health::handOverDeathState(bool deadState) {
    if (playerController* controller = sceneObject().getComponent<playerController>())
        controller->setPlayerDeadState(deadState);
    Animator* animator = mainAnimator.get();
    if (!animator) animator = sceneObject().getComponentInChildren<Animator>();
    if (!animator) return;
    const engine::AnimatorController* controller = animator->controller();
    const int parameter = Animator::stringToHash(deadAnimatorParameterName);
    // The parameter is looked up first, so controllers that lack it are not written to and can
    // still use the named state below.
    const bool hasParameter = controller && controller->findParameter(parameter);
    if (hasParameter) animator->setBool(parameter, deadState);
    // The controller's own transition on the parameter plays the death.
    if (deadState && hasParameter) return;
    const std::string& state = deadState ? deathAnimatorStateName : resurrectAnimatorStateName;
    const int hash = Animator::stringToHash(state);
    // The first layer that has the state plays it. If no layer has it, the animator is left as it
    // is.
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
        if (animator->hasState(layer, hash)) {
            animator->crossFadeInFixedTime(state, deathAnimatorCrossFadeDuration, layer);
            return;
        }
    }
}

// ---- shield switch ----

void health::setShieldState(bool state) {
    // While this lock is set, the flag and the shield component both stay as they are.
    if (ignoreSetShieldStateActive) return;
    useShield = state;
    shieldSystem* shield = mainShieldSystem.get();
    if (!shield) return;
    if (state) {
        // The owner is set before the shield's components start, and the maximum is read after the
        // start so that it reflects what the start may have set.
        shield->mainHealth = this;
        shield->startShieldComponents();
        maxShieldAmount = shield->maxShieldAmount;
        shield->setUseShieldState(true);
    } else {
        shield->disableShield();
    }
}

// Changes the flag alone, without starting or disabling the shield component as setShieldState
// does.
void health::setUseShieldState(bool state) {
    if (!ignoreSetShieldStateActive) useShield = state;
}

// The events are checked even when the lock made setShieldState return early.
void health::setShieldStateAndCheckEventsForShieldState(bool state) {
    setShieldState(state);
    checkEventsForShieldState();
}

void health::checkEventsForShieldState() {
    if (shieldSystem* shield = mainShieldSystem.get()) shield->checkEventsForShieldState();
}

float health::getCurrentShieldAmount() {
    shieldSystem* shield = mainShieldSystem.get();
    return useShield && shield ? shield->shieldAmount : 0;
}

// Returns -1 when no shield is in use, which callers can tell apart from 0; getCurrentShieldAmount
// returns 0 in that case.
float health::getShieldAmountToLimit() {
    shieldSystem* shield = mainShieldSystem.get();
    return useShield && shield ? shield->getShieldAmountToLimit() : -1;
}

void health::addAuxShieldAmount(float amount) {
    if (shieldSystem* shield = mainShieldSystem.get(); shield && useShield)
        shield->addAuxShieldAmount(amount);
}

void health::setShield(float shieldAmount) {
    if (!finiteAmount(shieldAmount, *this, "shield")) return;
    if (shieldSystem* shield = mainShieldSystem.get(); shield && useShield)
        shield->getShield(shieldAmount);
}

// ---- switches ----

void health::setGeneralDamageMultiplierValue(float newValue) {
    if (!finiteAmount(newValue, *this, "damage multiplier")) return;
    generalDamageMultiplier = newValue;
}

// A character that takes damage even when dead must keep this component as it is, so the request
// is ignored for it.
void health::checkIfEnabledStateCanChange(bool state) {
    if (!receiveDamageEvenDead) setEnabled(state);
}

// A character without a reaction system reads as not paused.
bool health::isDamageReactionPaused() {
    damageHitReactionSystem* reactions = mainDamageHitReactionSystem.get();
    return reactions && reactions->isDamageReactionPaused();
}

void health::setDamageReactionPausedState(bool state) {
    if (damageHitReactionSystem* reactions = mainDamageHitReactionSystem.get())
        reactions->setDamageReactionPausedState(state);
}

void health::setHitReactionBlockIDValue(int newBlockID) {
    if (damageHitReactionSystem* reactions = mainDamageHitReactionSystem.get())
        reactions->setHitReactionBlockIDValue(newBlockID);
}

void health::setIgnoreParryActiveState(bool state) {
    if (damageHitReactionSystem* reactions = mainDamageHitReactionSystem.get())
        reactions->setIgnoreParryActiveState(state);
}

void health::setBlockDamageProtectionAmount(float newValue) {
    // Caps the upper end only: 1.4 becomes 1, while 0.3 and negative values are kept.
    blockDamageProtectionAmount = std::min(newValue, 1.0f);
}
