// Commands of the acting player-side character: choosing one (with its stat cost), picking its
// target by keys or by touch or mouse, confirming and running it for its duration, and using an
// item of the player's inventory in combat.
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/orders/customOrderBehavior.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/camera/playerCamera.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/touch/touchJoystick.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/widgets/simpleUIButtonInfo.h"

namespace {
// A participant with no object or no health component counts as not alive, so target selection
// passes over it instead of reading a null.
bool participantAlive(const turnBasedCombatUISystem::characterInfo& info) {
    health* life = info.mainHealth.get();
    return info.mainGameObject && life && !life->isDead();
}
// Replaces each occurrence of the field in a copy of the text. With the field "-ITEM-" and the
// name "Potion", "-ITEM- used" becomes "Potion used".
std::string fillItemName(std::string text, const std::string& field, const std::string& name) {
    // An empty search string is found at every position, so without this check the loop would keep
    // inserting the name and not end.
    if (field.empty()) return text;
    // The search goes on behind the inserted name. A name that itself contains the field is
    // therefore not replaced again, which would otherwise loop forever.
    for (size_t at = text.find(field); at != std::string::npos;
         at = text.find(field, at + name.size()))
        text.replace(at, field.size(), name);
    return text;
}
}  // namespace

// Returns null when either index is -1 or outside its list, so callers can use it without checking
// the indices first. The pointer leads into the settings vector and is meant for immediate use;
// the delayed activation looks the command up again instead of keeping it.
turnBasedCombatUISystem::commandInfo* turnBasedCombatUISystem::getCurrentCommandInfo() {
    if (currentCommandCategoryIndex < 0 ||
        currentCommandCategoryIndex >= static_cast<int>(commandCategoryInfoList.size()))
        return nullptr;
    auto& list = commandCategoryInfoList[currentCommandCategoryIndex].commandInfoList;
    if (currentCommandIndex < 0 || currentCommandIndex >= static_cast<int>(list.size()))
        return nullptr;
    return &list[currentCommandIndex];
}

void turnBasedCombatUISystem::checkButtonPressed(SceneObject* buttonObject) {
    // A press during the delay or the running time would move the current indices to another
    // command while the confirmed one is still being carried out.
    if (delayToActivateCommandActive || playingCommandActive) return;
    checkButton(buttonObject);
}

void turnBasedCombatUISystem::checkButton(SceneObject* buttonObject) {
    if (!buttonObject) return;
    int category = -1;
    int command = -1;
    // Both loops run to the end, so if two commands share a button, the later one is taken. A
    // button that belongs to no command leaves the current command as it was.
    for (size_t c = 0; c < commandCategoryInfoList.size(); ++c)
        for (size_t i = 0; i < commandCategoryInfoList[c].commandInfoList.size(); ++i)
            if (commandCategoryInfoList[c].commandInfoList[i].commandButton.get() == buttonObject) {
                category = static_cast<int>(c);
                command = static_cast<int>(i);
            }
    if (command >= 0) setCurrentCommandInfoByIndex(command, category);
}

// Makes the command current and takes it as far as it can go without more input. Four cases
// follow: no panel and no target runs at once; no panel but a target starts selection; a panel
// without a target waits for the confirmation; a panel with a target shows both together.
void turnBasedCombatUISystem::setCurrentCommandInfoByIndex(int commandIndex,
                                                           int commandCategoryIndex) {
    currentCommandCategoryIndex = commandCategoryIndex;
    currentCommandIndex = commandIndex;
    commandInfo* command = getCurrentCommandInfo();
    if (!command || !command->isCommandEnabled) return;
    // Ends a selection begun for the command chosen before, so its target icon doesn't stay
    // visible for a command that may need no target.
    selectingTargetForCommandActive = false;
    enableOrDisableCurrentCharacterTargetIcon(false);
    if (command->useStatToUseAction) {
        playerStatsSystem* stats = currentCharacterInfo.mainPlayerStatsSystem.get();
        // A missing stats system is refused below whatever the cost is; the 0 here just gives the
        // comparison a value.
        const float value = stats ? stats->getStatValue(command->statNameToUseAction) : 0;
        if (!stats || value < command->statAmountToUseAction) {
            if (useEventOnNotEnoughStatOnCommnad)
                eventOnNotEnoughStatOnCommnad.invoke(command->messageOnNotEnoughStat);
            return;
        }
        // The cost is taken on choosing the command, not on confirming it, and the stat bars are
        // refreshed right away to show the new value.
        stats->usePlayerStat(command->statNameToUseAction, command->statAmountToUseAction);
        updateAllCharacterStatsUIValue();
    }
    if (command->useEventsOnSelectCommand) command->eventOnSelectCommand.invoke();
    // Shared by the paths with and without a confirmation panel. The icon goes to the target
    // remembered from earlier, if there is one; otherwise selection opens without an icon until a
    // target is picked.
    const auto startSelection = [this] {
        selectingTargetForCommandActive = true;
        if (currentCharacterTargetInfo.mainGameObject)
            updateCurrentCharacterTargetIcon(currentCharacterTargetInfo.mainTransform.get());
    };
    if (!command->showConfirmationPanel) {
        if (!command->selectTargetForCommand) {
            // Panels are closed first because confirming may start the command immediately.
            closeAllPanelInfo();
            confirmCurrentCommand();
        } else {
            startSelection();
        }
        return;
    }
    if (SceneObject* panel = command->confirmationPanel.get()) {
        panel->setActive(true);
        if (command->checkRightOrLeftSideForConfirmationPanel) {
            showConfirmationPanelObjectOnRightOrLeftSideScreen =
                rightSideHasRoom(horizontalLimitOnRightScreenConfirmationPanel);
            engine::RectTransform* anchor = showConfirmationPanelObjectOnRightOrLeftSideScreen
                                                ? command->rightSideConfirmationPanel.get()
                                                : command->leftSideConfirmationPanel.get();
            // The anchor gives a world position, while the other branch restores a local one.
            // Without that restore, a panel moved earlier would stay where it was last placed.
            if (anchor) panel->transform().setPosition(anchor->transform().position());
        } else {
            panel->transform().setLocalPosition(command->originalConfirmationPanelPosition);
        }
    }
    if (command->selectTargetForCommand) startSelection();
}

// The common end of each way to confirm: the button, the inputs, a picked target, or a command
// that needs no confirmation. It expects the current indices and the target to be set already,
// clears the command's HUD, turns the acting character to the target, and then activates the
// command now or after its delay.
void turnBasedCombatUISystem::confirmCurrentCommand() {
    commandInfo* command = getCurrentCommandInfo();
    if (!command) {
        log("no current command to confirm");
        return;
    }
    setCurrentCommandNameUsed(command->commandName);
    selectingTargetForCommandActive = false;
    enableOrDisableCurrentCharacterTargetIcon(false);
    if (SceneObject* panel = command->confirmationPanel.get()) panel->setActive(false);
    enableOrDisableMainActionButtonsPanel(false);
    enableOrDisableCurrentCharacterIcon(false);
    disableCurrentCommandDescription();
    // A target is optional here, since a command without selection can be confirmed before one was
    // ever chosen.
    if (currentTurnForPlayerTeam && currentCharacterTargetInfo.mainGameObject)
        lookAtOrHandTarget(currentCharacterInfo, currentCharacterTargetInfo);
    if (currentCharacterInfo.isPlayer) {
        if (matchPlayerToTargetSystem* matcher =
                currentCharacterInfo.mainMatchPlayerToTargetSystem.get()) {
            // The target is handed to the matcher even if this command doesn't match positions;
            // the movement itself is started only by useMatchPositionSystem.
            if (currentCharacterTargetInfo.mainGameObject) {
                matcher->clearAllCharactersAround();
                matcher->addCharacterAround(currentCharacterTargetInfo.mainTransform.get());
            }
            if (command->useMatchPositionSystem)
                matcher->activateMatchPosition(command->matchPositionOffset);
        }
    }
    if (command->useDelayToActivateCommand) {
        // Drops a delay that is still pending, so one confirmation can't activate the command
        // twice.
        stopDelaytToActivateCommandCoroutine();
        activateCommandCoroutine =
            startTask(delaytToActivateCommandCoroutine(command->delayToActivateCommand));
    } else {
        activateCurrentCommand();
    }
}

engine::Task turnBasedCombatUISystem::delaytToActivateCommandCoroutine(float currentDelay) {
    delayToActivateCommandActive = true;
    co_await engine::waitForSeconds(currentDelay);
    // Cleared before activating, so the waiting state is over by the time the command's own
    // running state begins.
    delayToActivateCommandActive = false;
    activateCurrentCommand();
}

void turnBasedCombatUISystem::stopDelaytToActivateCommandCoroutine() {
    stopTask(activateCommandCoroutine);
    // A stopped task never reaches its own reset of this flag. Left true, it would keep
    // checkButtonPressed ignoring the buttons.
    delayToActivateCommandActive = false;
}

// Holds the turn for the given number of seconds and then passes it. Commands and item uses both
// end their turn this way, so stopping this task also cancels the turn change.
engine::Task turnBasedCombatUISystem::playingCommnadCoroutine(float commandDuration) {
    playingCommandActive = true;
    co_await engine::waitForSeconds(commandDuration);
    setNextTurn();
}

void turnBasedCombatUISystem::stopCommandCoroutine() {
    stopTask(commandCoroutine);
}

// Looks the command up again by its indices, since a delay may lie between confirming and this
// call. The timer starts before the orders go out, and the turn passes when it ends, whatever the
// orders lead to.
void turnBasedCombatUISystem::activateCurrentCommand() {
    commandInfo* command = getCurrentCommandInfo();
    if (!command) return;
    stopCommandCoroutine();
    commandCoroutine = startTask(playingCommnadCoroutine(command->commandDuration));
    auto* actions = currentCharacterInfo.mainTurnBasedCombatActionsSystem.get();
    // The player carries out the order directly, while other members of the team get it through
    // their AI.
    if (command->checkCharacterToReceiveOrdersComponent && actions) {
        if (currentCharacterInfo.isPlayer)
            actions->activateOrder(command->commandName);
        else
            actions->activateOrderToAIBrain(command->commandName);
    }
    // Works without the actions system: the behavior receives the acting character's transform, so
    // one behavior object can serve several characters.
    if (command->useCustomOrderBehavior)
        if (customOrderBehavior* order = command->mainCustomOrderBehavior.get())
            order->activateOrder(currentCharacterInfo.mainTransform.get());
    if (command->useRemoteEvent && actions)
        if (remoteEventSystem* events = actions->mainRemoteEventSystem.get())
            for (const std::string& name : command->remoteEventNameList)
                events->callRemoteEvent(name);
}

void turnBasedCombatUISystem::cancelCurrentCommand() {
    selectingTargetForCommandActive = false;
    enableOrDisableCurrentCharacterTargetIcon(false);
    if (commandInfo* command = getCurrentCommandInfo())
        if (SceneObject* panel = command->confirmationPanel.get()) panel->setActive(false);
}

// Steps to the next (true) or previous (false) enemy, wrapping at both ends, and then moves on to
// a living one. With 3 enemies and the first chosen, previous gives 0 - 1 = -1, which becomes 2,
// the last one.
void turnBasedCombatUISystem::selectNextOrPreviousCharacterTarget(bool state) {
    if (!selectingTargetForCommandActive || !currentTurnForPlayerTeam) return;
    const int size = static_cast<int>(enemyTeamCharacterList.size());
    if (size == 0) return;
    // Stays -1 when the remembered target isn't in this list. Next then starts at 0, and previous
    // gives -2, which wraps to the last entry.
    int index = -1;
    for (int i = 0; i < size; ++i)
        if (enemyTeamCharacterList[i].mainGameObject &&
            enemyTeamCharacterList[i].mainGameObject == currentCharacterTargetInfo.mainGameObject)
            index = i;
    index = state ? index + 1 : index - 1;
    if (index >= size) index = 0;
    if (index < 0) index = size - 1;
    // The search for a living entry always runs forward.
    for (int tries = 0; tries <= 100; ++tries) {
        const int i = index % size;
        if (participantAlive(enemyTeamCharacterList[i])) {
            currentCharacterTargetInfoIndex = i;
            break;
        }
        index = i + 1;
    }
    // The index may date from an earlier, longer list when the search found nobody, so it is
    // checked before use.
    if (currentCharacterTargetInfoIndex < 0 || currentCharacterTargetInfoIndex >= size) return;
    currentCharacterTargetInfo = enemyTeamCharacterList[currentCharacterTargetInfoIndex];
    updateCurrentCharacterTargetIcon(currentCharacterTargetInfo.mainTransform.get());
}

// Casts a ray through each newly begun press. The first one that hits a living enemy becomes the
// target and confirms the command at once, with no separate confirm step, and the remaining
// touches are then ignored.
void turnBasedCombatUISystem::checkTargetPickByTouch() {
    if (!selectingTargetForCommandActive || !currentTurnForPlayerTeam) return;
    std::vector<engine::Touch> touches;
    if (touchPlatform) {
        touches = engine::Input::touches();
    } else if (engine::Input::getMouseButtonDown(0)) {
        touches.push_back(touchJoystick::convertMouseIntoFinger());
    }
    Camera* camera = mainCamera.get();
    for (const engine::Touch& touch : touches) {
        currentTouch = touch;
        // Only the start of a touch counts, so a finger held down or dragged across an enemy
        // doesn't pick it.
        if (touch.phase != engine::TouchPhase::Began || !camera) continue;
        engine::RaycastHit hit;
        const engine::Ray ray =
            camera->screenPointToRay(Vector3(touch.position.x, touch.position.y, 0));
        // The ray reaches 400 units, and an enemy farther from the camera can't be picked this
        // way.
        if (!engine::Physics::raycast(ray, hit, 400, layerToCheckCharacterTargetOnPress.value))
            continue;
        if (!hit.collider) continue;
        currentCharacterTargetForCommand = &hit.collider->sceneObject();
        for (characterInfo& member : enemyTeamCharacterList) {
            // The collider has to sit on the participant's main object itself; a hit on a child
            // object's collider doesn't match.
            if (member.mainGameObject != currentCharacterTargetForCommand ||
                !participantAlive(member))
                continue;
            selectingTargetForCommandActive = false;
            updateCurrentCharacterTargetIcon(member.mainTransform.get());
            // Must come before confirming, which reads the target from here to turn the acting
            // character and to feed the match-position system.
            currentCharacterTargetInfo = member;
            confirmCurrentCommand();
            return;
        }
    }
}

void turnBasedCombatUISystem::setCurrentCommandNameUsed(const std::string& commandName) {
    if (useEventOnCommandUsed) eventOnCommandUsed.invoke(commandName);
}

// ---- input handlers ----

void turnBasedCombatUISystem::inputConfirmCommand() {
    if (isPlayerTeamTurnOpen()) confirmCurrentCommand();
}
void turnBasedCombatUISystem::inputCancelCommand() {
    if (isPlayerTeamTurnOpen()) cancelCurrentCommand();
}
void turnBasedCombatUISystem::inputSelectNextTarget() {
    if (isPlayerTeamTurnOpen()) selectNextOrPreviousCharacterTarget(true);
}
void turnBasedCombatUISystem::inputSelectPreviousTarget() {
    if (isPlayerTeamTurnOpen()) selectNextOrPreviousCharacterTarget(false);
}
void turnBasedCombatUISystem::inputSelectNextOrPreviousCharacterTarget(bool state) {
    // Checks just the menu, because selectNextOrPreviousCharacterTarget itself refuses when no
    // selection is open or it isn't the player team's turn.
    if (menuOpened) selectNextOrPreviousCharacterTarget(state);
}
void turnBasedCombatUISystem::inputConfirmCommandOnCurrentCharacterTarget() {
    // Stricter than inputConfirmCommand: it needs an open selection and a chosen target, so a
    // command that requires one can't start without it through this input.
    if (menuOpened && selectingTargetForCommandActive && currentCharacterTargetInfo.mainGameObject)
        confirmCurrentCommand();
}

// ---- items ----

void turnBasedCombatUISystem::showInventoryItemListPanel() {
    // Hiding the buttons first takes care of a list that got shorter: rows beyond the new count
    // are not refilled and stay hidden.
    for (const Ref<simpleUIButtonInfo>& button : simpleUIButtonInfoInventoryButtonList)
        if (button && button->buttonObject) button->buttonObject->setActive(false);
    inventoryManager* inventory = mainInventoryManager.get();
    if (!inventory) return;
    int number = 0;
    for (const inventoryInfo& record : inventory->getInventoryList()) {
        // Skipped records take no number, so the IDs have no gaps. Three usable records with
        // amounts 0, 3 and 2 give buttons 0 and 1 for the last two.
        if (record.amount <= 0 || !record.canBeUsed) continue;
        addInventoryUIPanelElement(record.amount, record.Name, number, record.icon.get());
        ++number;
    }
}

// Fills the button for one row, reusing the one at that index. It relies on being called with
// rising IDs from 0, so a new row is at most one past the end and push_back puts it at its own
// index.
void turnBasedCombatUISystem::addInventoryUIPanelElement(int amount, const std::string& objectName,
                                                         int objectID, Texture* objectIcon) {
    simpleUIButtonInfo* button = nullptr;
    if (objectID >= 0 && objectID < static_cast<int>(simpleUIButtonInfoInventoryButtonList.size()))
        button = simpleUIButtonInfoInventoryButtonList[objectID].get();
    if (!button) {
        SceneObject* templateObject = inventoryItemButtonPrefab.get();
        if (!templateObject) return;
        SceneObject& copy = engine::instantiate(*templateObject, inventoryItemsPanelParent.get());
        // The search passes true to include inactive children, so a template that is stored
        // disabled still yields its component.
        button = copy.getComponentInChildren<simpleUIButtonInfo>(true);
        if (!button) button = &copy.addComponent<simpleUIButtonInfo>();
        if (!button->buttonObject) button->buttonObject = &copy;
        // The slot exists but its button is gone, so the replacement goes into the same slot to
        // keep index and ID equal.
        if (objectID < static_cast<int>(simpleUIButtonInfoInventoryButtonList.size()))
            simpleUIButtonInfoInventoryButtonList[objectID] = button;
        else
            simpleUIButtonInfoInventoryButtonList.push_back(button);
    }
    button->ID = objectID;
    SceneObject* object =
        button->buttonObject ? button->buttonObject.get() : &button->sceneObject();
    object->setName("Item " + std::to_string(objectID));
    // Scale, position and rotation are set back under the panel's parent, so a new or reused
    // button doesn't keep a transform of its own.
    object->transform().setLocalScale(Vector3::one());
    object->transform().setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
    if (engine::Text* text = button->mainText.get())
        text->text = objectName + " x" + std::to_string(amount);
    button->setCurrentName(objectName);
    object->setActive(true);
    if (engine::RawImage* icon = button->mainIcon.get()) icon->texture = objectIcon;
}

// Remembers the item by the name stored on its button and asks for confirmation. The flag is
// cleared first, so a press on an unknown button leaves nothing selected for
// confirmToUseInventoryItem.
void turnBasedCombatUISystem::selectInventoryItem(SceneObject* inventoryButton) {
    inventoryItemSelected = false;
    if (!inventoryButton) return;
    for (const Ref<simpleUIButtonInfo>& button : simpleUIButtonInfoInventoryButtonList) {
        if (!button || button->buttonObject.get() != inventoryButton) continue;
        currentInventoryObjectNameSelected = button->getCurrentName();
        inventoryItemSelected = true;
        setConfirmUseInventoryItemPanelActiveState(true);
        return;
    }
}

void turnBasedCombatUISystem::confirmToUseInventoryItem() {
    if (!inventoryItemSelected) return;
    inventoryManager* inventory = mainInventoryManager.get();
    bool used = false;
    if (inventory) {
        // The inventory belongs to the player, so another acting character has to be named as the
        // user before the item is used. The setting is reset to null after the use, so it doesn't
        // carry over to the next item.
        if (!currentCharacterInfo.isPlayer)
            inventory->setExternalCharacterForInventoryUsage(
                currentCharacterInfo.mainGameObject.get());
        inventory->useInventoryObjectByName(currentInventoryObjectNameSelected, 1);
        // Read straight after the use, because it reports on the last object used.
        used = inventory->wasLastObjectWasUsedSuccessfully();
        inventory->setExternalCharacterForInventoryUsage(nullptr);
    }
    const std::string name = currentInventoryObjectNameSelected;
    // A failed use reports its message and drops the selection, but keeps the action buttons and
    // the turn, so the character can choose something else.
    if (!used) {
        setCurrentCommandNameUsed(
            fillItemName(unableToUseObjectMessageContent, itemNameField, name));
        setConfirmUseInventoryItemPanelActiveState(false);
        inventoryItemSelected = false;
        return;
    }
    // The amount has changed, so the rows are rebuilt; an item whose last unit was used disappears
    // from the panel.
    showInventoryItemListPanel();
    setConfirmUseInventoryItemPanelActiveState(false);
    inventoryItemSelected = false;
    updateAllCharacterStatsUIValue();
    setCurrentCommandNameUsed(fillItemName(useInventoryItemMessageContent, itemNameField, name));
    // Ends the turn as a command does: selection and action HUD go away, and the shared timer
    // passes the turn after 3 seconds by default. Otherwise the character can still act after
    // using the item.
    if (setNextTurnOnInventoryItemUsed) {
        selectingTargetForCommandActive = false;
        enableOrDisableCurrentCharacterTargetIcon(false);
        enableOrDisableMainActionButtonsPanel(false);
        enableOrDisableCurrentCharacterIcon(false);
        stopCommandCoroutine();
        commandCoroutine = startTask(playingCommnadCoroutine(useInventoryItemCommandDuration));
    }
    disableCurrentCommandDescription();
}

void turnBasedCombatUISystem::cancelUseInventoryItem() {
    if (!inventoryItemSelected) return;
    setConfirmUseInventoryItemPanelActiveState(false);
    inventoryItemSelected = false;
}
