// The places a health shows its value: its own slider or ring (the player's HUD), hidden a
// while after the last change when asked, and the floating bar handed to the scene's health bar
// manager, with the name and colours chosen by the owner's tag.
#include <cstdio>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/combat/health/health.h"
#include "src/combat/health/healthBarManagementSystem.h"

namespace {
// Rounds to the nearest whole number, so 99.6 reads "100" and 0.4 reads "0". snprintf cuts a
// longer text to the buffer, 31 characters and the terminator.
std::string wholeNumber(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.0f", static_cast<double>(value));
    return buffer;
}
}  // namespace

// The slider reference is needed for the ring too: without it the set-up ends here and both
// `hasHealthSlider` and `useMainHealthSlider` stay as they were.
void health::initializeOwnSlider() {
    engine::Slider* slider = healthSlider.get();
    if (!slider) return;
    hasHealthSlider = true;
    // With no ring assigned the flag is dropped, so this set-up and later updates take the plain
    // slider instead.
    if (useCircleHealthSlider && !circleHealthSlider) useCircleHealthSlider = false;
    if (useCircleHealthSlider) {
        circleHealthSlider->setFillAmount(1);
    } else {
        slider->setMaxValue(maxHealthAmount);
        slider->setValueWithoutNotify(healthAmount);
    }
    healthSliderTextLocated = static_cast<bool>(healthSliderText);
    if (healthSliderTextLocated) healthSliderText->text = wholeNumber(maxHealthAmount);
    useMainHealthSlider = true;
    // The slider starts out under the hidden parent; the first change of value or maximum brings
    // it out.
    if (hideHealthSliderWhenNotDamageReceived) checkSetHealthSliderParent(false);
}

// Asks the manager for a floating bar and keeps its id, the key for every later call about that
// bar. `findManager` takes `healthBarManager` by reference and fills it, which is why the other
// methods can use the member directly.
void health::initializeHealthBar() {
    if (!settings.useHealthSlider || !settings.enemyHealthSlider) return;
    healthBarManagementSystem* manager = healthBarManagementSystem::findManager(healthBarManager);
    if (!manager) return;
    // Any tag other than `enemyTag` gets the ally name and colour; there is no third case.
    const bool enemy = originalTag == enemyTag;
    characterName = enemy ? settings.enemyName : settings.allyName;
    characterNameAssigned = true;
    const Color color = enemy ? settings.enemySliderColor : settings.allySliderColor;
    // A bar that should start out of sight is still created active, then hidden through its id
    // below, which is possible only once the id is known.
    if (setHealthBarAsNotVisibleAtStart) settings.healthBarSliderActiveOnStart = true;
    currentID = manager->addNewTargetSlider(
        &sceneObject(), settings.enemyHealthSlider.get(), settings.sliderOffset, maxHealthAmount,
        maxShieldAmount, characterName, settings.nameTextColor, color,
        settings.healthBarSliderActiveOnStart, useHealthSlideInfoOnScreen, useCircleHealthSlider);
    // The manager answers -1 while its bars are off. Updates of value and maximum then skip it,
    // while the owner's own slider goes on working.
    useHealthbarManager = currentID >= 0;
    hasHealthSlider = true;
    if (setHealthBarAsNotVisibleAtStart) manager->setSliderVisibleState(currentID, false);
    healthSliderRemoved = false;
}

// Shows `value` on the own slider or ring and on the floating bar, each only if it is in use. It
// doesn't store the value in `healthAmount`.
void health::updateSliderInternally(float value) {
    if (!hasHealthSlider) return;
    if (useMainHealthSlider) {
        // The ring takes a fraction, the slider the amount itself: 30 of 120 fills the ring to
        // 0.25 but sets the slider to 30. A maximum of 0 gives an empty ring instead of a division
        // by zero.
        if (useCircleHealthSlider && circleHealthSlider)
            circleHealthSlider->setFillAmount(maxHealthAmount > 0 ? value / maxHealthAmount : 0);
        else if (engine::Slider* slider = healthSlider.get())
            slider->setValueWithoutNotify(value);
        if (healthSliderTextLocated && healthSliderText)
            healthSliderText->text = wholeNumber(value);
        restartHideHealthSlider();
    }
    if (useHealthbarManager)
        if (healthBarManagementSystem* manager = healthBarManager.get())
            manager->setSliderAmount(currentID, value);
}

// The ring has no maximum to set. It keeps its fill until the next `updateSliderInternally`, which
// divides by `maxHealthAmount`; that field isn't changed here.
void health::updateSliderMaxValue(float newMaxValue) {
    if (!hasHealthSlider) return;
    if (useMainHealthSlider) {
        if (engine::Slider* slider = healthSlider.get(); slider && !useCircleHealthSlider)
            slider->setMaxValue(newMaxValue);
        restartHideHealthSlider();
    }
    if (useHealthbarManager)
        if (healthBarManagementSystem* manager = healthBarManager.get())
            manager->updateSliderMaxValue(currentID, newMaxValue);
}

// Takes away the floating bar only, and once: `healthSliderRemoved` blocks repeated calls until
// `initializeHealthBar` makes a new bar and clears it.
void health::removeHealthSlider() {
    if (!hasHealthSlider || healthSliderRemoved || !useHealthbarManager ||
        !settings.removeHealthBarSliderOnDeath)
        return;
    if (healthBarManagementSystem* manager = healthBarManager.get())
        manager->removeTargetSlider(currentID);
    healthSliderRemoved = true;
}

void health::setSliderVisibleState(bool state) {
    if (hasHealthSlider && useHealthbarManager && healthBarManager)
        healthBarManager->setSliderVisibleState(currentID, state);
}

void health::setSliderVisibleStateForPlayer(SceneObject* player, bool state) {
    if (hasHealthSlider && useHealthbarManager && healthBarManager)
        healthBarManager->setSliderVisibleStateForPlayer(currentID, player, state);
}

void health::setSliderLocatedState(bool state) {
    if (hasHealthSlider && useHealthbarManager && healthBarManager)
        healthBarManager->setSliderLocatedState(currentID, state);
}

// Unlike the overload above, this reaches only the drawers that belong to `player`.
void health::setSliderLocatedState(SceneObject* player, bool state) {
    if (hasHealthSlider && useHealthbarManager && healthBarManager)
        healthBarManager->setSliderLocatedStateForPlayer(currentID, player, state);
}

// The value becomes the y of the recorded offset; x and z stay as given at creation.
void health::updateSliderOffset(float value) {
    if (hasHealthSlider && healthBarManager) healthBarManager->updateSliderOffset(currentID, value);
}

// The name is kept even when there is no manager to show it. The text colour comes from the
// settings for both sides.
void health::setSliderInfo(const std::string& name, Color color) {
    if (!hasHealthSlider) return;
    if (healthBarManager)
        healthBarManager->setSliderInfo(currentID, name, settings.nameTextColor, color);
    characterName = name;
}

// Changes the look of the existing bar only; `originalTag` stays as it is.
void health::updateNameWithAlly() {
    setSliderInfo(settings.allyName, settings.allySliderColor);
}

void health::updateNameWithEnemy() {
    setSliderInfo(settings.enemyName, settings.enemySliderColor);
}

// The name is picked by tag on the first request, unless `initializeHealthBar` has done so, and
// then kept. The result refers to the member, so it changes with a later `setSliderInfo`.
const std::string& health::getCharacterName() {
    if (!characterNameAssigned) {
        characterName = originalTag == enemyTag ? settings.enemyName : settings.allyName;
        characterNameAssigned = true;
    }
    return characterName;
}

// Stores the name without touching a bar already shown; `updateNameWithAlly` puts it there.
void health::setAllyNewNameIngame(const std::string& newName) {
    settings.allyName = newName;
}

void health::setEnemyNewNameIngame(const std::string& newName) {
    settings.enemyName = newName;
}

// Shows or hides the own slider by moving it between two parents: true for the main one, false for
// the hidden one. If either transform is missing, it stays where it is.
void health::checkSetHealthSliderParent(bool setOnMainParent) {
    if (!hideHealthSliderWhenNotDamageReceived) return;
    Transform* slider = mainHealthSliderTransform.get();
    Transform* parent =
        setOnMainParent ? mainHealthSliderParent.get() : hiddenHealthSliderParent.get();
    if (!slider || !parent) return;
    slider->setParent(parent, false);
    // Clearing the local position and rotation places the slider exactly on its new parent,
    // whatever offset it had under the old one.
    slider->setLocalPosition(Vector3::zero());
    slider->setLocalRotation(Quaternion::identity());
}

// Each change drops the running wait and begins a new one. With a delay of 5 s, changes at 10 s
// and 12 s hide the slider just after 17 s, not 15 s.
void health::restartHideHealthSlider() {
    if (!hideHealthSliderWhenNotDamageReceived) return;
    stopTask(hideHealthSliderCoroutine);
    hideHealthSliderCoroutine = startTask(hideHealthSliderAfterDelay());
}

// Stops the wait without moving the slider: if it is showing, it stays so until a later change
// starts a new wait.
void health::stopCheckHideHealthSliderCoroutine() {
    stopTask(hideHealthSliderCoroutine);
}

// Shows the slider, waits out the delay, then hides it. An open player menu ends the wait early.
engine::Task health::hideHealthSliderAfterDelay() {
    checkSetHealthSliderParent(true);
    lastTimeHideHealthSliderChecked = engine::Time::time();
    while (engine::Time::time() <
               lastTimeHideHealthSliderChecked + timeToHideHealthSliderAfterDamage &&
           !playerMenuActive)
        co_await engine::nextFrame();
    // Both ways out of the loop pass through this extra frame, so even a delay of 0 leaves the
    // slider under the main parent for a frame.
    co_await engine::nextFrame();
    checkSetHealthSliderParent(false);
}
