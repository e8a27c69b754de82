// The abilities HUD's d-pad: the quick-access icons and the current-ability icon, their first
// assignment, pressing and releasing through them, keeping them in step with the wheel, the
// editor and disabled abilities, and the cool-down and time-limit displays and the energy bar.
#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "src/ui/pause/menuPause.h"

namespace {

// An object already in the wanted state is left alone, so setActive is called only on a real
// change; null is accepted and ignored.
void showObject(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

// The flag marks an icon as taken. setDpadIconInfo writes it together with the ability's index and
// name, so callers test it before they rely on either.
bool holds(const playerAbilitiesUISystem::dpadIconInfo& icon) {
    return icon.dpadIconAssigned;
}

}  // namespace

// Fills or empties one icon, which may be an element of dpadIconInfoList or currentAbilityIcon. A
// negative index, one past the list's end or a null entry empties it, so callers pass -1 to clear.
void playerAbilitiesUISystem::setDpadIconInfo(dpadIconInfo& info, int abilityIndex) {
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    const abilityInfo* ability =
        abilities && abilityIndex >= 0 &&
                abilityIndex < static_cast<int>(abilities->abilityInfoList.size())
            ? abilities->abilityInfoList[abilityIndex].get()
            : nullptr;
    // Clearing resets the data but leaves the old texture and sprite in place; the passes at the
    // end hide the icon's object instead.
    if (!ability) {
        info.abilityName.clear();
        info.iconActive = false;
        info.dpadIconAssigned = false;
        info.dpadAbilityIndex = -1;
    } else {
        info.abilityName = ability->Name;
        info.dpadAbilityIndex = abilityIndex;
        info.iconActive = true;
        if (engine::RawImage* background = info.backgroundIcon.get())
            background->texture = ability->abilityTexture.get();
        if (engine::Image* icon = info.icon.get()) icon->sprite = ability->abilitySprite;
        showObject(info.iconActiveGameObject.get(), true);
        // The flag has to be set before the loop below, which hides the icons that hold nothing
        // and would otherwise hide this one too.
        info.dpadIconAssigned = true;
        showObject(info.dpadIconGameObject.get(), true);
    }
    // Each call goes over the whole list, so an icon just cleared is hidden here along with those
    // that were already empty.
    for (dpadIconInfo& other : dpadIconInfoList)
        if (!holds(other)) showObject(other.dpadIconGameObject.get(), false);
    // currentAbilityIcon is not an element of the list, so its address is compared to give it the
    // same treatment.
    if (&info == &currentAbilityIcon && !holds(info))
        showObject(info.dpadIconGameObject.get(), false);
}

// Deals abilities out to the icons in list order. One index is carried from icon to icon, so each
// search goes on where the last one ended: with ability 1 disabled and 0, 2 and 3 usable, three
// icons without a start of their own get 0, 2 and 3.
void playerAbilitiesUISystem::setDpadIconsInfo() {
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (!abilities) return;
    const int count = static_cast<int>(abilities->abilityInfoList.size());
    const int slots = static_cast<int>(abilitySlotInfoList.size());
    int index = 0;
    bool found = false;
    for (dpadIconInfo& icon : dpadIconInfoList) {
        // An icon with its own start moves the shared index there, forward or back, and the icons
        // after it go on from that point. A negative start counts as 0.
        if (icon.setInitialAbilityIndex) index = std::max(0, icon.initialAbilityIndex);
        while (index < count) {
            const abilityInfo* ability = abilities->abilityInfoList[index].get();
            if (ability && ability->abilityEnabled && ability->abilityVisibleOnWheelSelection &&
                ability->abilityCanBeShownOnWheelSelection)
                break;
            ++index;
        }
        if (index < count) found = true;
        // The index must lie below the number of wheel slots as well as the number of abilities:
        // with 3 slots and 5 abilities, index 3 is not assigned.
        if (index < slots && index < count) {
            setDpadIconInfo(icon, index);
            ++index;
        } else {
            // An icon left without an ability holds none (index -1), so that no lookup takes it
            // for the ability at index 0.
            setDpadIconInfo(icon, -1);
        }
    }
    dpadDirectionsAssigned = true;
    checkEventsOnAbilitiesAssignedOnDpad(found);
    if (!found) {
        log("abilities not assigned");
        for (dpadIconInfo& icon : dpadIconInfoList)
            if (!holds(icon)) {
                showObject(icon.dpadIconGameObject.get(), false);
                icon.dpadAbilityIndex = -1;
            }
        // The pointer taken at the top is to const, so the manager is fetched again for a call
        // that changes it.
        if (playerAbilitiesSystem* manager = mainPlayerAbilitiesSystem.get())
            manager->removeCurrentAbilityInfo();
    } else {
        log("abilities assigned");
    }
}

// Shows the manager's current ability on the main icon if the wheel may show it. It relies on
// setDpadIconsInfo having filled the list, since it also looks there to decide whether anything is
// assigned.
void playerAbilitiesUISystem::checkCurrentAbilityIcon() {
    if (!useCurrentAbilityIcon) return;
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (!abilities) return;
    bool assigned = false;
    const int current = abilities->getCurrentAbilityIndex();
    if (current >= 0) {
        const abilityInfo* ability = abilities->abilityInfoList[current].get();
        if (ability && ability->abilityVisibleOnWheelSelection &&
            ability->abilityCanBeShownOnWheelSelection) {
            setDpadIconInfo(currentAbilityIcon, current);
            updateCurrentAbilityInputText();
            assigned = true;
        }
    }
    // A filled d-pad icon is enough to count as assigned, so a current ability that the wheel may
    // not show is removed only when the d-pad is empty as well.
    for (const dpadIconInfo& icon : dpadIconInfoList)
        if (holds(icon)) assigned = true;
    checkEventsOnAbilitiesAssignedOnDpad(assigned);
    if (!assigned) abilities->removeCurrentAbilityInfo();
}

// Raises an event only when the state changes. The first call gets through whatever
// dpadEventsChecked holds; after that, calls with true, true, false raise the assigned event once
// and then the not-assigned event once.
void playerAbilitiesUISystem::checkEventsOnAbilitiesAssignedOnDpad(bool state) {
    if (dpadEventsInitialized && dpadEventsChecked == state) return;
    dpadEventsInitialized = true;
    dpadEventsChecked = state;
    if (state)
        eventOnAbilitiesAssignedOnDpad.invoke();
    else
        eventOnAbilitiesNotAssignedOnDpad.invoke();
}

// The key's name is read when this runs and not on every frame, so callers run it after they
// change the current-ability icon.
void playerAbilitiesUISystem::updateCurrentAbilityInputText() {
    if (!useCurrentAbilityIcon) return;
    engine::Text* text = currentAbilityInputText.get();
    playerInputManager* router = playerInput.get();
    if (text && router) text->text = router->getButtonKey(abilityInputName);
}

// A direction has two uses: with the wheel closed it presses the ability on its icon, and with the
// wheel open it assigns the slot pointed at to that icon. Each refusal below logs its reason and
// leaves all state untouched.
void playerAbilitiesUISystem::inputUseDpadDirectionPressDown(int dpadIndex) {
    if (!abilityListManagerEnabled) return;
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    const playerController* motor = playerControllerManager.get();
    if (inputPaused)
        return log("input dpad press down can't be used due to input paused, cancelling");
    if (!canUseInput())
        return log("input dpad press down can't be used due to can't use input, cancelling");
    if (playerIsBusy())
        return log("input dpad press down can't be used due to player busy, cancelling");
    if (abilities && abilities->isAbilityInputInUse())
        return log("input dpad press down can't be used due to ability input in use, cancelling");
    if (motor && motor->isGamePaused())
        return log("input dpad press down can't be used due to game paused, cancelling");
    // An open player menu blocks the press unless the wheel is being used, because that is when a
    // press assigns a slot.
    if (motor && motor->isPlayerMenuActive() && !selectingAbility)
        return log("input dpad press down can't be used due to player menu active, cancelling");
    if (dpadIndex < 0 || dpadIndex >= static_cast<int>(dpadIconInfoList.size())) return;
    if (!selectingAbility) {
        pressDpadAbility(dpadIndex);
        return;
    }
    log("Trying to assign quick access slot to ability ");
    if (!closestSlot) return;
    // An ability sits on one icon at a time, so the icon that had it is emptied first. With
    // ability 4 on icon 0 and a press on icon 2, icon 0 is cleared and icon 2 takes 4, dropping
    // what it held. Clearing must come before assigning: when both are the same icon, the other
    // order would wipe the new assignment.
    const int held = getDpadIconInfoListIndexByAbilityIndex(closestSlot->abilityIndex);
    if (held >= 0) setDpadIconInfo(dpadIconInfoList[held], -1);
    setDpadIconInfo(dpadIconInfoList[dpadIndex], closestSlot->abilityIndex);
    // The assignments have changed, so the direction markers on the wheel's slots are brought up
    // to date.
    updateDpadIconsOnWheelMenu();
    checkEventsOnAbilitiesAssignedOnDpad(true);
    log("Selecting quick access slot to ability " + closestSlot->Name + " on index " +
        std::to_string(dpadIndex));
}

// Expects an index already checked against the list. Only one direction can be pressed at a time:
// currentAbilityPressedIndex is -1 when none is, and another press is ignored until the release or
// resetCurrentAbilityPressedIndexByName puts it back to -1.
void playerAbilitiesUISystem::pressDpadAbility(int dpadIndex) {
    dpadIconInfo& icon = dpadIconInfoList[dpadIndex];
    if (currentAbilityPressedIndex != -1 || !icon.iconActive) return;
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (!abilities) return;
    currentAbilityPressedIndex = dpadIndex;
    // The press takes no ability as an argument and acts on the current one, so the icon's ability
    // has to be made current first.
    abilities->setCurrentAbilityByName(icon.abilityName);
    abilities->pressDownUseCurrentAbility();
    if (useCurrentAbilityIcon) {
        setDpadIconInfo(currentAbilityIcon, icon.dpadAbilityIndex);
        updateCurrentAbilityInputText();
        checkEventsOnAbilitiesAssignedOnDpad(true);
    }
}

// Passes the hold on for the direction that is down. It returns without logging, unlike the press
// and the release, because handlePointers calls it again and again while a touch lasts.
void playerAbilitiesUISystem::inputUseDpadDirectionPressHold() {
    if (!abilityListManagerEnabled || inputPaused || !canUseInput()) return;
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (abilities && !abilities->isAbilityInputInUse() && !selectingAbility &&
        currentAbilityPressedIndex != -1)
        abilities->pressHoldUseCurrentAbility();
}

// Ends the press begun in pressDpadAbility. It takes no index, since the pressed direction is
// remembered in currentAbilityPressedIndex.
void playerAbilitiesUISystem::inputUseDpadDirectionPressUp() {
    if (!abilityListManagerEnabled) return;
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (inputPaused)
        return log("input dpad press up can't be used due to input paused, cancelling");
    if (!canUseInput())
        return log("input dpad press up can't be used due to can't use input, cancelling");
    if (abilities && abilities->isAbilityInputInUse())
        return log("input dpad press up can't be used due to ability input in used, cancelling");
    if (selectingAbility)
        return log("input dpad press up can't be used due to selecting ability, cancelling");
    if (currentAbilityPressedIndex == -1 || !abilities) return;
    abilities->pressUpUseCurrentAbility();
    const int index = currentAbilityPressedIndex;
    const std::string name = index < static_cast<int>(dpadIconInfoList.size())
                                 ? dpadIconInfoList[index].abilityName
                                 : std::string();
    log("pressing up ability " + name + " " + std::to_string(index));
    // With the index back at -1, pressDpadAbility accepts the next press.
    currentAbilityPressedIndex = -1;
}

// Touch version of the press. inputUseDpadDirectionPressDown does not report a refusal, so these
// guards are tested here too, before the hold flag is set.
void playerAbilitiesUISystem::inputTouchPressDown(int dpadIndex) {
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    const menuPause* hub = pauseManager.get();
    if (!abilityListManagerEnabled || inputPaused || !canUseInput() || playerIsBusy() ||
        (abilities && abilities->isAbilityInputInUse()))
        return;
    // On a device that is not a touch platform, the on-screen buttons still work when the pause
    // menu reports touch controls in use.
    if (!touchPlatform && !(hub && hub->isUsingTouchControls())) return;
    inputUseDpadDirectionPressDown(dpadIndex);
    // From now on handlePointers turns the lasting touch into hold calls.
    touchPressHoldActive = true;
}

// playerIsBusy is not tested here, unlike in the press, so an ability pressed earlier can still be
// released once the player has become busy.
void playerAbilitiesUISystem::inputTouchPressUp() {
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    const menuPause* hub = pauseManager.get();
    if (!abilityListManagerEnabled || inputPaused || !canUseInput() ||
        (abilities && abilities->isAbilityInputInUse()))
        return;
    if (!touchPlatform && !(hub && hub->isUsingTouchControls())) return;
    // Cleared before the release so that handlePointers sends no further holds for it.
    touchPressHoldActive = false;
    inputUseDpadDirectionPressUp();
}

// Forgets the pressed direction without sending a release to the manager. It does so only if that
// direction's icon holds the named ability; a press on another ability stays as it is.
void playerAbilitiesUISystem::resetCurrentAbilityPressedIndexByName(
    const std::string& abilityName) {
    if (!abilityListManagerEnabled || currentAbilityPressedIndex < 0 ||
        currentAbilityPressedIndex >= static_cast<int>(dpadIconInfoList.size()))
        return;
    if (dpadIconInfoList[currentAbilityPressedIndex].abilityName == abilityName)
        currentAbilityPressedIndex = -1;
}

// Walks the wheel's active slots and shows on each one which d-pad direction holds its ability, if
// one does.
void playerAbilitiesUISystem::updateDpadIconsOnWheelMenu() {
    for (size_t i = 0; i < abilitySlotInfoList.size(); ++i) {
        abilitySlotInfo& slot = *abilitySlotInfoList[i];
        if (!slot.slotActive) continue;
        const int found = getDpadIconInfoListIndexByAbilityIndex(slot.abilityIndex);
        if (found < 0) {
            showObject(slot.dpadIcon.get(), false);
            continue;
        }
        dpadIconInfo& icon = dpadIconInfoList[found];
        // Links the icon back to its wheel slot, while the next line gives the slot the icon's
        // direction.
        icon.abilitySlotIndex = static_cast<int>(i);
        slot.currentDpadDirection = icon.currentDpadDirection;
        if (SceneObject* marker = slot.dpadIcon.get()) {
            marker->setActive(true);
            marker->transform().setRotation(Quaternion::identity());
        }
        SceneObject* markers[] = {slot.upDpadIcon.get(), slot.downDpadIcon.get(),
                                  slot.leftDpadIcon.get(), slot.rightDpadIcon.get()};
        for (SceneObject* m : markers) showObject(m, false);
        // The direction's value picks the marker, so 0 shows up, 1 down, 2 left and 3 right, and
        // the array must keep that order. The mask keeps the index within the four entries.
        showObject(markers[static_cast<int>(icon.currentDpadDirection) & 3], true);
    }
}

// Takes abilities that are no longer enabled off the icons. The freed icons stay empty, as nothing
// is moved up to fill them.
void playerAbilitiesUISystem::updateDpadIconsOnAbilitiesDeactivated() {
    if (!useDpadPanel) return;
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (!abilities) return;
    // An empty icon is not reported, which spares it a needless clear. An assigned icon whose
    // index no longer leads to an ability counts as disabled.
    auto disabled = [&](const dpadIconInfo& icon) {
        if (!holds(icon)) return false;
        const int i = icon.dpadAbilityIndex;
        const abilityInfo* ability =
            i >= 0 && i < static_cast<int>(abilities->abilityInfoList.size())
                ? abilities->abilityInfoList[i].get()
                : nullptr;
        return !ability || !ability->abilityEnabled;
    };
    for (dpadIconInfo& icon : dpadIconInfoList)
        if (disabled(icon)) setDpadIconInfo(icon, -1);
    if (useCurrentAbilityIcon && disabled(currentAbilityIcon))
        setDpadIconInfo(currentAbilityIcon, -1);
}

// A negative index leaves the icon as it was instead of clearing it.
void playerAbilitiesUISystem::setCurrentAbilityIconAssignedByName(const std::string& abilityName) {
    if (!useCurrentAbilityIcon) return;
    const int index = getAbilityIndexByName(abilityName);
    if (index >= 0) setDpadIconInfo(currentAbilityIcon, index);
}

// Keeps the d-pad in step when an ability is put on or taken off the wheel. An ability added goes
// to the first free icon, one removed is cleared from its icon, and in the other two cases the
// icons stay as they are. The current-ability icon is then settled from the result.
void playerAbilitiesUISystem::checkIfAssignActivatedAbilitiesToFreeDpadSlots(
    const std::string& currentAbilityName, int abilityIndexToCheck, bool addingAbilityToWheel) {
    // Looked up before anything changes: the later branches use it to tell whether the ability was
    // on the d-pad when the call began.
    const int onDpad = getDpadIconInfoListIndexByAbilityIndex(abilityIndexToCheck);
    if (onDpad >= 0) {
        if (addingAbilityToWheel) {
            log("ability already on dpad, not doing anything");
        } else {
            log("ability already on dpad, removing from it");
            setDpadIconInfo(dpadIconInfoList[onDpad], -1);
        }
    } else if (addingAbilityToWheel) {
        log("ability not on dpad, adding to it");
        // The search stops at the first icon with index -1. If none is free, the ability gets no
        // direction and no other ability is pushed out.
        for (dpadIconInfo& icon : dpadIconInfoList)
            if (icon.dpadAbilityIndex == -1) {
                setDpadIconInfo(icon, abilityIndexToCheck);
                break;
            }
    } else {
        log("ability not on dpad, not doing anything");
    }
    bool any = false;
    for (const dpadIconInfo& icon : dpadIconInfoList)
        if (holds(icon)) any = true;
    log(std::string(any ? "True" : "False") + " " + (onDpad >= 0 ? "True" : "False") + " " +
        (addingAbilityToWheel ? "True" : "False") + " " + std::to_string(abilityIndexToCheck) +
        " " + currentAbilityName);
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    // With the last icon emptied there is nothing to fall back on, so the main icon and the
    // manager's current ability are cleared too.
    if (!any) {
        log("check to rmeove the ability assigned on current dpad icon");
        setDpadIconInfo(currentAbilityIcon, -1);
        if (abilities) abilities->removeCurrentAbilityInfo();
        checkEventsOnAbilitiesAssignedOnDpad(false);
        return;
    }
    checkEventsOnAbilitiesAssignedOnDpad(true);
    const bool addedNow = addingAbilityToWheel && onDpad < 0;
    if (addedNow) {
        // The main icon takes the new ability only when it is empty; one already shown keeps its
        // place.
        if (!holds(currentAbilityIcon)) {
            log("assigning ability on main dpad icon");
            setDpadIconInfo(currentAbilityIcon, abilityIndexToCheck);
            // The manager is given this ability only if it has no current one, so a selection
            // already made is not replaced.
            if (abilities && !abilities->currentAbilityInfo)
                abilities->setCurrentAbilityByName(currentAbilityName);
        }
        return;
    }
    if (!addingAbilityToWheel && onDpad >= 0) {
        log("here " + currentAbilityIcon.abilityName + " " + currentAbilityName);
        // If the main icon shows a different ability, the removal does not concern it.
        if (currentAbilityIcon.abilityName != currentAbilityName) return;
        log("current ability icon contained the ability removed, assigning new one");
        // The first icon still assigned takes over. If the icons held 3, 5 and 7 and 3 was
        // removed, its icon is already empty here, so the main icon gets 5.
        for (dpadIconInfo& icon : dpadIconInfoList) {
            if (!holds(icon)) continue;
            log("new ability configured on the current ability icon");
            setDpadIconInfo(currentAbilityIcon, icon.dpadAbilityIndex);
            // The manager is switched only if the removed ability was its current one too.
            if (abilities && abilities->currentAbilityName == currentAbilityName)
                abilities->setCurrentAbilityByName(icon.abilityName);
            break;
        }
    }
}

// The assigned test matters because cleared icons carry -1: a lookup of -1 gives no match rather
// than the first empty icon.
int playerAbilitiesUISystem::getDpadIconInfoListIndexByAbilityIndex(int abilityIndex) const {
    for (size_t i = 0; i < dpadIconInfoList.size(); ++i)
        if (holds(dpadIconInfoList[i]) && dpadIconInfoList[i].dpadAbilityIndex == abilityIndex)
            return static_cast<int>(i);
    return -1;
}

// Cleared icons have an empty name, so here too the assigned test keeps them from matching.
int playerAbilitiesUISystem::getDpadIconInfoListIndexByAbilityName(
    const std::string& abilityName) const {
    for (size_t i = 0; i < dpadIconInfoList.size(); ++i)
        if (holds(dpadIconInfoList[i]) && dpadIconInfoList[i].abilityName == abilityName)
            return static_cast<int>(i);
    return -1;
}

// An ability can be on a d-pad icon and on the main icon at once. Each has its own display task,
// so both are started.
void playerAbilitiesUISystem::activateAbilityCoolDown(const std::string& abilityName) {
    const int index = getDpadIconInfoListIndexByAbilityName(abilityName);
    if (index >= 0) startCoolDownDisplay(dpadIconInfoList[index], abilityName);
    if (holds(currentAbilityIcon) && currentAbilityIcon.abilityName == abilityName)
        startCoolDownDisplay(currentAbilityIcon, abilityName);
}

void playerAbilitiesUISystem::startCoolDownDisplay(dpadIconInfo& info,
                                                   const std::string& abilityName) {
    showObject(info.limitTextGameObject.get(), false);
    // A display still running is stopped first; otherwise two tasks would write the same fill
    // amount.
    stopTask(info.coolDownCoroutine);
    info.coolDownCoroutine = startTask(coolDownDisplayTask(&info, abilityName));
}

// The task lives across frames, so it keeps its own copy of the name. The icon is held by pointer,
// so dpadIconInfoList must not be resized while a task runs.
engine::Task playerAbilitiesUISystem::coolDownDisplayTask(dpadIconInfo* info,
                                                          std::string abilityName) {
    log(abilityName);
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    const abilityInfo* ability = abilities ? abilities->getAbilityByName(abilityName) : nullptr;
    // The display fills in the ability's real length of game time, whatever its multiplier.
    const float t = ability ? ability->coolDownDuration : 0;
    engine::Image* icon = info->icon.get();
    if (icon) icon->setFillAmount(0);
    float timer = 0;
    // With a duration of 4, the fill is 0.25 after one second. A missing ability or a zero
    // duration skips the loop, so there is no division by zero.
    while (timer < t) {
        timer += Time::deltaTime();
        if (icon) icon->setFillAmount(timer / t);
        co_await engine::nextFrame();
    }
    // Ends on exactly full, since the last step may overshoot, and also fills the icon when the
    // loop was skipped.
    if (icon) icon->setFillAmount(1);
}

// As with the cool-down, the d-pad icon and the main icon each run a countdown of their own.
void playerAbilitiesUISystem::activateAbilityLimit(const std::string& abilityName) {
    const int index = getDpadIconInfoListIndexByAbilityName(abilityName);
    if (index >= 0) startLimitDisplay(dpadIconInfoList[index], abilityName);
    if (holds(currentAbilityIcon) && currentAbilityIcon.abilityName == abilityName)
        startLimitDisplay(currentAbilityIcon, abilityName);
}

// A stopped task never reaches the line that hides its text, so the text is hidden here.
void playerAbilitiesUISystem::stopActivateAbilityLimit(dpadIconInfo& info) {
    stopTask(info.limitCoroutine);
    showObject(info.limitTextGameObject.get(), false);
}

void playerAbilitiesUISystem::startLimitDisplay(dpadIconInfo& info,
                                                const std::string& abilityName) {
    // This ends any countdown in progress and hides its text; the new task shows the text again
    // when it starts.
    stopActivateAbilityLimit(info);
    info.limitCoroutine = startTask(limitDisplayTask(&info, abilityName));
}

engine::Task playerAbilitiesUISystem::limitDisplayTask(dpadIconInfo* info,
                                                       std::string abilityName) {
    log(abilityName);
    const playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    const abilityInfo* ability = abilities ? abilities->getAbilityByName(abilityName) : nullptr;
    const float t = ability ? ability->timeLimit : 0;
    showObject(info->limitTextGameObject.get(), true);
    float timer = 0;
    while (timer < t) {
        timer += Time::deltaTime();
        // The last step can pass the limit, so the remainder is held at zero: at 5.02 of 5 seconds
        // the text gets 0 and not -0.02.
        if (engine::Text* text = info->limitText.get())
            text->text = formatLimitTime(std::max(0.0f, t - timer));
        co_await engine::nextFrame();
    }
    showObject(info->limitTextGameObject.get(), false);
}

// Mirrors the main energy slider on the d-pad panel. Nothing is copied while the game is paused,
// so the bar keeps its last values.
void playerAbilitiesUISystem::updateEnergySlider() {
    if (!useDpadPanel) return;
    const menuPause* hub = pauseManager.get();
    if (hub && hub->isGamePaused()) return;
    const engine::Slider* from = mainEnerySlider.get();
    engine::Slider* to = abilitiesEnergySlider.get();
    if (!from || !to) return;
    // The maximum goes first, so that a slider which limits its value to its maximum can take a
    // value above the old one.
    to->setMaxValue(from->maxValue());
    to->setValue(from->value());
}

// The flag must be stored before the call, because enableOrDisableDpadPanel shows the panel only
// when it is set.
void playerAbilitiesUISystem::setUseDpadPanelState(bool state) {
    useDpadPanel = state;
    enableOrDisableDpadPanel(state);
}

// A request to show is ignored while the panel is switched off; a request to hide takes effect
// either way.
void playerAbilitiesUISystem::enableOrDisableDpadPanel(bool state) {
    showObject(dpadPanel.get(), state && useDpadPanel);
}
