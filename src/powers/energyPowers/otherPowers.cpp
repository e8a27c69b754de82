/*
 * Keeps the energy pool, selects the current power and sets the order of work in each frame. The
 * pool is shootsettings.powerAmount: gains and costs change it, copy it to auxPowerAmount and pass
 * it through updateSlider to the bar and the character's stats. Selection sets choosedPower, an
 * index into powersList, and then normally calls powerChanged, which drops held inputs and located
 * targets and refreshes icons and reticle. start relies on the index awake has set, and counts the
 * enabled powers before choosing the player's first one. update regenerates energy, follows view
 * changes, handles selection and then fires, so a shot uses the power chosen in that frame.
 */
#include "src/powers/energyPowers/otherPowers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjects.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"
#include "src/powers/energyPowers/powersListManager.h"
#include "src/progression/playerStatsSystem.h"

using engine::Time;

namespace {
// Whole numbers, halves away from zero.
std::string wholeNumber(float value) {
    return std::to_string(static_cast<long>(std::round(value)));
}
// The shortest text that reads back as the same float ("50", "47.5", "0.1").
std::string shortestNumber(float value) {
    // The shortest form of a float needs well under 32 characters, so the conversion cannot run
    // out of room and its error code is not read.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the length has to come from the end pointer.
    return std::string(text, result.ptr);
}
}  // namespace

const engine::MessageTable* otherPowers::messageTable() const {
    using Self = otherPowers;
    // Built on the first call and then shared by all instances, which works because the entries
    // are member pointers bound to no object. The cast on shootPowerExternally picks the overload
    // without arguments; the bare name would be ambiguous.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputPressShootPower", &Self::inputPressShootPower)
            .add("inputReleaseShootPower", &Self::inputReleaseShootPower)
            .add("inputHoldShootPower", &Self::inputHoldShootPower)
            .add("inputActivateSecondaryAction", &Self::inputActivateSecondaryAction)
            .add("enableMuzzleFlashLight", &Self::enableMuzzleFlashLight)
            .add("inputAimPower", &Self::inputAimPower)
            .add("inputSetAimPowerState", &Self::inputSetAimPowerState)
            .add("inputNextPower", &Self::inputNextPower)
            .add("inputPreviousPower", &Self::inputPreviousPower)
            .add("inputNextOrPreviousPowerByMouse", &Self::inputNextOrPreviousPowerByMouse)
            .add("getEnergy", &Self::getEnergy)
            .add("removeEnergy", &Self::removeEnergy)
            .add("usePowerBar", &Self::usePowerBar)
            .add("setPowersModeState", &Self::setPowersModeState)
            .add("setCurrentPowerByName", &Self::setCurrentPowerByName)
            .add("shootPowerExternally", static_cast<void (Self::*)()>(&Self::shootPowerExternally))
            .add("inputNextOrPreviousPowerByButton", &otherPowers::inputNextOrPreviousPowerByButton)
            .add("inputHoldOrReleaseShootPower", &otherPowers::inputHoldOrReleaseShootPower);
    return &table;
}

void otherPowers::awake() {
    // An index outside the list is tolerated: getCurrentPower then returns null and the name stays
    // as it was.
    choosedPower = initialPowerIndex;
    if (Powers* power = getCurrentPower()) currentPowerName = power->Name;
    powersManagerLocated = powersManager.get() != nullptr;
}

void otherPowers::start() {
    playerController* motor = playerControllerManager.get();
    // Without a controller the character counts as able to move, here and in update.
    canMove = !playerIsDead && (!motor || motor->canPlayerMove());
    setAimModeSide(true);
    if (playerCamera* camera = playerCameraManager.get())
        firstPersonActive = camera->isFirstPersonActive();
    // Has to run before setFirstPowerAvailable, which treats a count of zero as having no powers
    // at all.
    updateAmountPowersEnabled();
    touchPlatform = touchJoystick::checkTouchPlatform();
    // Done before the bar is set up, so that a maximum of 0 never reaches it: an amount of 50 with
    // maximum 0 gives a bar of 50 out of 50.
    if (shootsettings.maxPowerAmount == 0) shootsettings.maxPowerAmount = shootsettings.powerAmount;
    if (engine::Slider* bar = settings.powerBar.get()) {
        bar->setMaxValue(shootsettings.maxPowerAmount);
        bar->setValueWithoutNotify(shootsettings.powerAmount);
    }
    if (engine::Text* text = settings.powerBarText.get())
        text->text = shortestNumber(shootsettings.powerAmount);
    auxPowerAmount = shootsettings.powerAmount;
    if (engine::RawImage* hud = shootsettings.selectedPowerHud.get())
        if (Powers* power = getCurrentPower()) hud->texture = power->texture.get();
    // An AI character keeps the power at initialPowerIndex; for the player the first enabled power
    // replaces it.
    if (!usedByAI) {
        setFirstPowerAvailable();
        // Selecting the first power goes through powerChanged, which shows the flash icon; hiding
        // it here avoids a flash at the start.
        setSelectedPowerIconState(false);
    }
    grabObjectsAttached = grabObjectsManager.get() != nullptr;
}

void otherPowers::update() {
    // From here on setPowersModeState may shut down free-fire mode; before the first update it
    // skips that step.
    startInitialized = true;
    playerController* motor = playerControllerManager.get();
    if (playerIsDead) {
        canMove = false;
    } else {
        canMove = !motor || motor->canPlayerMove();
        const float now = Time::time();
        // A reference, so the test below reads the pool itself and not a copy.
        const float& amount = shootsettings.powerAmount;
        // regenerateTime is the pause after the last use. With a use at 10 s and a time of 2,
        // energy returns once the clock is past 12 s.
        if (regeneratePower && canMove && !infinitePower && amount < shootsettings.maxPowerAmount &&
            now > lastTimeUsed + regenerateTime) {
            // Stepwise mode moves lastTimeUsed, so the pause applies again before the next
            // portion: amount 5 and time 2 give 5 energy about every 2 s. Constant mode leaves it
            // alone, so after one pause energy flows each frame at regenerateSpeed units per
            // second.
            if (!constantRegenerate) {
                getEnergy(regenerateAmount);
                lastTimeUsed = now;
            } else if (regenerateSpeed > 0) {
                getEnergy(regenerateSpeed * Time::deltaTime());
            }
        }
    }
    // Compared before the busy check, so a change of view is followed even while the character
    // uses a device or a menu.
    if (playerCamera* camera = playerCameraManager.get())
        if (camera->isFirstPersonActive() != firstPersonActive)
            changeCameraToThirdOrFirstView(camera->isFirstPersonActive());
    // Stored as well as tested, because the button and wheel handlers read this value when their
    // input arrives.
    playerCurrentlyBusy = playerIsBusy();
    // The free-fire aim ends on time even while the character is busy.
    checkFreeFireAimTimeout();
    // A busy character skips selection, the icon timer and firing; regeneration above has already
    // run.
    if (playerCurrentlyBusy) return;
    if (!usedByAI && powersModeActive) checkNumberKeys();
    if (!usedByAI && powersModeActive && useFreeAimMode) updateFreeAimArmsPivot();
    if (!usedByAI) {
        updateSelectedPowerIcon();
        playerInputManager* input = playerInput.get();
        if (input && input->isUsingTouchControls()) {
            checkSwipeToChangePower();
        } else if (powersListManager* wheel = powersManager.get();
                   wheel && wheel->isEditingPowers()) {
            // The slot editor has the pointer: no swipe, and nothing else this frame.
            touching = false;
            return;
        }
    }
    updateFiring();
    if (homingProjectiles) locateHomingTarget();
}

// ---- energy ----

void otherPowers::getEnergy(float amount) {
    // A dead character gains nothing, but the line after the block still brings auxPowerAmount
    // back to the real pool.
    if (!playerIsDead) {
        // Capped at the maximum: 95 plus 10 with a maximum of 100 leaves 100.
        shootsettings.powerAmount =
            std::min(shootsettings.powerAmount + amount, shootsettings.maxPowerAmount);
        updateSlider(shootsettings.powerAmount);
    }
    // Overwrites whatever addAuxEnergyAmount had added in advance, so getEnergyAmountToLimit
    // measures from the real amount again.
    auxPowerAmount = shootsettings.powerAmount;
}

// Unlike usePowerBar, this drains the pool even with infinitePower set and does not restart the
// regeneration pause.
void otherPowers::removeEnergy(float amount) {
    shootsettings.powerAmount = std::max(0.0f, shootsettings.powerAmount - amount);
    updateSlider(shootsettings.powerAmount);
    auxPowerAmount = shootsettings.powerAmount;
}

void otherPowers::usePowerBar(float amount) {
    if (infinitePower) return;
    // Never below empty: a caller that skipped the cost check must not leave the pool and the
    // energy stat (which stops at 0) disagreeing.
    shootsettings.powerAmount = std::max(0.0f, shootsettings.powerAmount - amount);
    auxPowerAmount = shootsettings.powerAmount;
    // Restarts the regeneration pause, so continued firing holds regeneration off.
    lastTimeUsed = Time::time();
    updateSlider(shootsettings.powerAmount);
}

void otherPowers::increaseMaxPowerAmount(float newAmount) {
    // The argument is added to the maximum, not stored as the new one: 100 with 25 becomes 125,
    // and the current energy stays the same.
    shootsettings.maxPowerAmount += newAmount;
    updateSliderMaxValue(shootsettings.maxPowerAmount);
}

void otherPowers::updateEnergyAmountWithoutUpdatingStatManager(int statId, float amount) {
    shootsettings.powerAmount = amount;
    // Goes round updateSlider on purpose: that method would send the value back to the stats
    // system. statId is not used.
    updateSliderInternally(amount);
    auxPowerAmount = amount;
}

void otherPowers::updateMaxEnergyAmountWithoutUpdatingStatManager(int statId, float amount) {
    shootsettings.maxPowerAmount = amount;
    updateSliderMaxValue(amount);
}

void otherPowers::updateSlider(float value) {
    updateSliderInternally(value);
    if (playerStatsSystem* stats = playerStatsManager.get())
        stats->updateStatValue(energyStatName, value);
}

void otherPowers::updateSliderInternally(float value) {
    if (engine::Slider* bar = settings.powerBar.get()) {
        bar->setValueWithoutNotify(value);
        // Nested under the bar, so without a bar the text is not refreshed. It shows whole
        // numbers: 47.5 reads as 48.
        if (engine::Text* text = settings.powerBarText.get()) text->text = wholeNumber(value);
    }
}

void otherPowers::updateSliderMaxValue(float newMaxValue) {
    if (engine::Slider* bar = settings.powerBar.get()) bar->setMaxValue(newMaxValue);
}

// ---- selection ----

otherPowers::Powers* otherPowers::getCurrentPower() {
    auto& list = shootsettings.powersList;
    // The returned pointer points into powersList, so it must not be kept across a change that can
    // move the list's elements. Callers have to expect null for an empty list or a bad index.
    if (choosedPower < 0 || choosedPower >= static_cast<int>(list.size())) return nullptr;
    return &list[choosedPower];
}

int otherPowers::currentNumberKey() {
    const Powers* power = getCurrentPower();
    // 0 lies below the first slot, so with no current power the next key tried is 1 and the
    // previous one is the highest slot.
    return power ? power->numberKey : 0;
}

void otherPowers::chooseNextPower() {
    // With a single enabled power there is nothing to cycle to.
    if (amountPowersEnabled <= 1 || !settings.changePowersEnabled) return;
    const int slots = std::max(1, shootsettings.powersSlotsAmount);
    int key = currentNumberKey();
    auto& list = shootsettings.powersList;
    // Steps through slot keys, not list positions, and skips empty slots. With 5 slots, powers on
    // keys 1 and 4 and key 1 current, it tries 2 and 3, then selects 4. The limit ends the search
    // when no enabled power has a key in range.
    for (int tries = 0; tries < 100; ++tries) {
        key = key + 1 > slots ? 1 : key + 1;
        int match = -1;
        // Runs on after a match, so if enabled powers share a key the last one in the list is
        // taken; choosePreviousPower scans backwards and takes the first.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].powerEnabled && list[i].numberKey == key) match = static_cast<int>(i);
        if (match >= 0) {
            choosedPower = match;
            powerChanged();
            return;
        }
    }
}

void otherPowers::choosePreviousPower() {
    if (amountPowersEnabled <= 1 || !settings.changePowersEnabled) return;
    const int slots = std::max(1, shootsettings.powersSlotsAmount);
    int key = currentNumberKey();
    auto& list = shootsettings.powersList;
    for (int tries = 0; tries < 100; ++tries) {
        // A key of 1, 0 or -1 (in no slot) wraps to the highest slot.
        key = key <= 1 ? slots : key - 1;
        int match = -1;
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
            if (list[i].powerEnabled && list[i].numberKey == key) match = i;
        if (match >= 0) {
            choosedPower = match;
            powerChanged();
            return;
        }
    }
}

// Expects choosedPower to hold the new index already; everything below refreshes from it.
void otherPowers::powerChanged() {
    if (!settings.changePowersEnabled) return;
    selection = true;
    // Set again on each change, so quick cycling keeps the icon visible until half a second after
    // the last one.
    powerSelectionTimer = 0.5f;
    // The power that leaves takes the player's held inputs with it (a held fire or beam).
    if (playerInputManager* router = playerInput.get()) router->releaseHeldInputs();
    // A floating held object is let go (a carried physical one stays in the hands).
    if (grabObjects* grab = grabObjectsManager.get()) grab->checkIfDropObjectIfNotPhysical(false);
    Powers* power = getCurrentPower();
    if (power) currentPowerName = power->Name;
    // The HUD's icon of the current power, and the one flashed for half a second.
    if (engine::RawImage* hud = shootsettings.selectedPowerHud.get()) {
        // The flash icon copies its texture from the HUD image, so it is set only when that image
        // exists.
        hud->texture = power ? power->texture.get() : nullptr;
        if (engine::RawImage* icon = shootsettings.selectedPowerIcon.get())
            icon->texture = hud->texture;
    }
    checkCustomReticle();
    setSelectedPowerIconState(true);
    // Targets located for the last power are not the new one's.
    removeLocatedEnemiesIcons();
    checkParableTrayectory(true);
}

void otherPowers::setSelectedPowerIconState(bool state) {
    engine::RawImage* icon = shootsettings.selectedPowerIcon.get();
    // Acts only on a real difference, which avoids activating an object again in the state it
    // already has.
    if (icon && icon->sceneObject().activeSelf() != state) icon->sceneObject().setActive(state);
}

void otherPowers::updateSelectedPowerIcon() {
    if (!selection) return;
    powerSelectionTimer -= Time::deltaTime();
    // The timer is refilled as the flash ends, ready for the next selection.
    if (powerSelectionTimer < 0) {
        powerSelectionTimer = 0.5f;
        selection = false;
        setSelectedPowerIconState(false);
    }
}

void otherPowers::setCurrentPowerByName(const std::string& powerName) {
    auto& list = shootsettings.powersList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Disabled records are passed over, so a later enabled one of the same name can still be
        // found.
        if (!list[i].powerEnabled || list[i].Name != powerName) continue;
        // powerChanged makes the same test, but only after choosedPower would have moved;
        // returning here keeps index, name and icons in step.
        if (!settings.changePowersEnabled) return;
        choosedPower = static_cast<int>(i);
        powerChanged();
        return;
    }
}

void otherPowers::updateAmountPowersEnabled() {
    amountPowersEnabled = 0;
    // The count stops at the number of slots: 7 enabled powers with 5 slots count as 5.
    // getNumberOfPowersAvailable has no such limit.
    for (const auto& power : shootsettings.powersList)
        if (power.powerEnabled && amountPowersEnabled < shootsettings.powersSlotsAmount)
            ++amountPowersEnabled;
}

void otherPowers::setFirstPowerAvailable() {
    // With nothing to select, the HUD image is emptied and hidden; changePowerState shows it again
    // when the count reaches 1.
    if (amountPowersEnabled < 1) {
        if (engine::RawImage* hud = shootsettings.selectedPowerHud.get()) {
            hud->texture = nullptr;
            hud->sceneObject().setActive(false);
        }
        if (engine::RawImage* icon = shootsettings.selectedPowerIcon.get()) icon->texture = nullptr;
        return;
    }
    auto& list = shootsettings.powersList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].powerEnabled) {
            choosedPower = static_cast<int>(i);
            powerChanged();
            return;
        }
}

int otherPowers::getNumberOfPowersAvailable() const {
    return static_cast<int>(std::count_if(shootsettings.powersList.begin(),
                                          shootsettings.powersList.end(),
                                          [](const Powers& p) { return p.powerEnabled; }));
}

// Gives the first enabled power on that key, or -1, which callers must check before indexing the
// list.
int otherPowers::getPowerIndexByNumberKey(int numberKeyToSearch) const {
    const auto& list = shootsettings.powersList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].powerEnabled && list[i].numberKey == numberKeyToSearch)
            return static_cast<int>(i);
    return -1;
}

void otherPowers::checkNumberKeys() {
    playerInputManager* input = playerInput.get();
    if (!changePowersWithNumberKeysActive || !input || input->isUsingTouchControls()) return;
    const int key = input->checkNumberInput(shootsettings.powersSlotsAmount + 1);
    // A negative result means that no number key applies in this frame.
    if (key < 0) return;
    auto& list = shootsettings.powersList;
    // Skipping the current power means that pressing its own key again does not release held
    // inputs or flash the icon.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].numberKey == key && static_cast<int>(i) != choosedPower &&
            list[i].powerEnabled) {
            choosedPower = static_cast<int>(i);
            powerChanged();
        }
}

void otherPowers::inputNextOrPreviousPowerByButton(bool setNextPower) {
    const playerController* motor = playerControllerManager.get();
    // The busy flag is the one stored by the last update, not a fresh test.
    if (!changePowersWithKeysActive || otherPowersInputPaused ||
        (motor && motor->closeCombatAttackInProcess) || playerCurrentlyBusy || !powersModeActive)
        return;
    if (setNextPower)
        chooseNextPower();
    else
        choosePreviousPower();
}

void otherPowers::inputNextOrPreviousPowerByMouse(bool setNextPower) {
    const playerController* motor = playerControllerManager.get();
    if (!changePowersWithMouseWheelActive || otherPowersInputPaused ||
        (motor && motor->closeCombatAttackInProcess) || playerCurrentlyBusy || !powersModeActive)
        return;
    if (const grabObjects* grab = grabObjectsManager.get();
        grab && grab->objectHeld && grab->canUseZoomWhileGrabbed)
        return;
    if (setNextPower)
        chooseNextPower();
    else
        choosePreviousPower();
}

void otherPowers::changePowerState(Powers& powerToCheck, int numberKey, bool value, int index) {
    // Written before the search below, which may start from this record: if it leaves its slot
    // with key -1, the search begins at the highest slot.
    powerToCheck.numberKey = numberKey;
    powerToCheck.powerAssigned = value;
    amountPowersEnabled += index;
    const Powers* current = getCurrentPower();
    // Replaces the current power when it loses its slot. choosePreviousPower cannot serve here, as
    // it refuses when the count has already dropped to 1, exactly when the remaining power must
    // take over.
    if (amountPowersEnabled > 0 && !value && current && current->Name == powerToCheck.Name) {
        // The previous power by number key, as the previous-power key would choose it.
        const int slots = std::max(1, shootsettings.powersSlotsAmount);
        int key = currentNumberKey();
        auto& list = shootsettings.powersList;
        for (int tries = 0; tries < 100; ++tries) {
            key = key <= 1 ? slots : key - 1;
            int match = -1;
            for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
                if (list[i].powerEnabled && list[i].numberKey == key) match = i;
            if (match >= 0) {
                choosedPower = match;
                break;
            }
        }
        powerChanged();
    }
    engine::RawImage* hud = shootsettings.selectedPowerHud.get();
    if (amountPowersEnabled == 0) {
        if (hud) {
            hud->texture = nullptr;
            hud->sceneObject().setActive(false);
        }
        if (engine::RawImage* icon = shootsettings.selectedPowerIcon.get()) icon->texture = nullptr;
    } else if (amountPowersEnabled == 1) {
        auto& list = shootsettings.powersList;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].powerEnabled) {
                choosedPower = static_cast<int>(i);
                currentPowerName = list[i].Name;
            }
        if (hud) {
            hud->sceneObject().setActive(true);
            const Powers* only = getCurrentPower();
            hud->texture = only ? only->texture.get() : nullptr;
        }
    }
}

void otherPowers::checkSwipeToChangePower() {
    // Every touch of the frame; without a touch screen the mouse, while a button is down, held
    // or released (an idle mouse is no finger).
    std::vector<engine::Touch> pointers;
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        pointers.push_back(engine::Input::getTouch(i));
    if (!touchPlatform && (engine::Input::getMouseButtonDown(0) ||
                           engine::Input::getMouseButton(0) || engine::Input::getMouseButtonUp(0)))
        pointers.push_back(touchJoystick::convertMouseIntoFinger());
    for (const engine::Touch& pointer : pointers) {
        // The panel flag says that a finger went down on the swipe area; the first pointer seen
        // while it is set fixes the starting point.
        if (fingerPressingTouchPanel && !touching) {
            touching = true;
            swipeStartPos = pointer.position;
        }
        if (pointer.phase != engine::TouchPhase::Ended) continue;
        if (touching) {
            const float dx = pointer.position.x - swipeStartPos.x;
            // Only the horizontal distance counts. From x 300 to x 250, dx is -50, longer than the
            // default 20, so the next power is chosen; a move of 15 changes nothing.
            if (std::fabs(dx) > minSwipeDist) {
                if (dx >= 0)
                    choosePreviousPower();
                else
                    chooseNextPower();
            }
            touching = false;
        }
        // Cleared on any lifted pointer, swipe or not, so the panel must be pressed again before a
        // new swipe can start.
        fingerPressingTouchPanel = false;
    }
}

// ---- mode and status ----

void otherPowers::setPowersModeState(bool state) {
    // Powers put away let go of what the player holds for them.
    if (!state && powersModeActive)
        if (playerInputManager* router = playerInput.get()) router->releaseHeldInputs();
    powersModeActive = state;
    if (!state && startInitialized) disableFreeFireModeState();
    // This call and the next run even when the mode was already in this state.
    checkEventsOnStateChange(powersModeActive);
    enableOrDisablePowersInfoPanel(powersModeActive);
}

bool otherPowers::playerIsBusy() const {
    const playerController* motor = playerControllerManager.get();
    if (!motor) return false;
    // A device in use always makes the character busy, while an open menu does not count during a
    // turn-based combat action.
    return motor->isUsingDevice() || (!motor->turnBasedCombatActionActive &&
                                      (motor->usingSubMenu || motor->playerMenuActive));
}

void otherPowers::death(bool state) {
    // Set first: while true, update keeps canMove false and getEnergy adds nothing. Passing false
    // lets the next update work out canMove again.
    playerIsDead = state;
    // Only an aim outside first person is ended here.
    if (state && !firstPersonActive && isAimingPower()) deactivateAimMode();
}
