// The powers component's small state operations: selection from the wheel, enabling and
// disabling powers by name, the state callbacks, the info panel and the motor flags.
#include "engine/core/sceneObject.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "src/character/controller/playerController.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/energyPowers/powersListManager.h"

// Keeps the list of powers, the wheel, the HUD image and the chosen index in step, and passes a
// few flags on to the player controller when there is one. Powers are matched by name, and only an
// enabled one can be chosen from the wheel. Changing the chosen index is enough for the throw
// preview, since updateFiring notices the new index and refreshes it.
void otherPowers::setPower(const Powers& power) {
    auto& list = shootsettings.powersList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].powerEnabled || list[i].Name != power.Name) continue;
        choosedPower = static_cast<int>(i);
        currentPowerName = list[i].Name;
        if (engine::RawImage* hud = shootsettings.selectedPowerHud.get()) {
            hud->sceneObject().setActive(true);
            hud->texture = list[i].texture.get();
        }
    }
}

// Enabling also selects the power. An entry that is already enabled is skipped, so repeating the
// call changes neither the selection nor the wheel.
void otherPowers::enableRegularPowerListElement(const std::string& powerName) {
    auto& list = shootsettings.powersList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].powerEnabled || list[i].Name != powerName) continue;
        list[i].powerEnabled = true;
        if (powersListManager* wheel = powersManager.get())
            wheel->enableOrDisablePowerSlot(powerName, true);
        updateAmountPowersEnabled();
        choosedPower = static_cast<int>(i);
        // Runs after the count and the index are updated, so whatever it reads already reflects
        // the new power.
        powerChanged();
        if (engine::RawImage* hud = shootsettings.selectedPowerHud.get())
            hud->sceneObject().setActive(true);
        return;
    }
}

// Acts on the first enabled entry of that name and leaves the chosen index as it was.
void otherPowers::disableRegularPowerListElement(const std::string& powerName) {
    for (auto& power : shootsettings.powersList) {
        if (!power.powerEnabled || power.Name != powerName) continue;
        power.powerEnabled = false;
        if (powersListManager* wheel = powersManager.get())
            wheel->enableOrDisablePowerSlot(powerName, false);
        updateAmountPowersEnabled();
        return;
    }
}

void otherPowers::enableOrDisableAllPowers(bool state) {
    for (auto& power : shootsettings.powersList) power.powerEnabled = state;
}

void otherPowers::enableOrDisablePowersInfoPanel(bool state) {
    SceneObject* panel = powersInfoPanel.get();
    // The panel is switched only when its own active flag differs, so repeated calls cost nothing.
    if (panel && panel->activeSelf() != state) panel->setActive(state);
}

// The former state is not compared, so calling twice with the same value invokes the callback
// twice.
void otherPowers::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled.invoke();
    else
        eventOnStateDisabled.invoke();
}

// Without a player controller the answer is false.
bool otherPowers::isActionActiveInPlayer() const {
    const playerController* motor = playerControllerManager.get();
    return motor && motor->isActionActive();
}

void otherPowers::setUsingPowersState(bool state) {
    // The flag is stored here even when there is no controller to tell.
    usingPowers = state;
    if (playerController* motor = playerControllerManager.get()) motor->setUsingPowersState(state);
}

void otherPowers::setRunEnabledState(bool state) {
    if (playerController* motor = playerControllerManager.get()) motor->sprintEnabled = state;
}
