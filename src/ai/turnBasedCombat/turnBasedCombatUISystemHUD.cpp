// The combat HUD: stat bars of every participant, the action buttons and the icons placed on
// the acting character and its target, the menu panels by category with their confirmation
// panels on the side of the screen that has room, the hovered command's description, and the
// exit panel after the result.
#include <sstream>
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventory/inventoryManager.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/progression/playerStatsSystem.h"

namespace {
// Accepts null, so callers can pass an unassigned panel without checking it, and calls setActive
// only when the object's own flag differs from the wanted one.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}
// Formats with the classic locale, so the decimal sign stays a point whatever the global locale
// is. The stream's default precision gives six significant digits: 100 becomes "100", 12.5 becomes
// "12.5" and 1234567 becomes "1.23457e+06".
std::string amountText(float value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}
}  // namespace

// ---- showing and placing ----

void turnBasedCombatUISystem::enableOrDisableMainActionButtonsPanel(bool state) {
    setShown(mainActionButtonsPanel ? &mainActionButtonsPanel->sceneObject() : nullptr, state);
}
void turnBasedCombatUISystem::enableOrDisableCurrentCharacterIcon(bool state) {
    setShown(currentCharacterIcon ? &currentCharacterIcon->sceneObject() : nullptr, state);
}
void turnBasedCombatUISystem::enableOrDisableCurrentCharacterTargetIcon(bool state) {
    setShown(currentCharacterTargetIcon ? &currentCharacterTargetIcon->sceneObject() : nullptr,
             state);
}

// Shows the element and moves it over the character, for either canvas mode. The showing comes
// before the camera and character checks, so when one of those is missing the element appears at
// the place it last had.
void turnBasedCombatUISystem::placeElementOnCharacter(engine::RectTransform* element,
                                                      Transform* character) {
    if (!element) return;
    setShown(&element->sceneObject(), true);
    Camera* camera = mainCamera.get();
    if (!camera || !character) return;
    if (usingScreenSpaceCamera) {
        // Viewport coordinates run from 0 to 1 from the lower left corner, while the anchored
        // position is counted from the canvas centre. With a 1920 x 1080 canvas and a half size of
        // 960 x 540, a viewport point (0.75, 0.5) gives (1440, 540) - (960, 540) = (480, 0).
        const Vector3 viewport = camera->worldToViewportPoint(character->position());
        element->anchoredPosition =
            Vector2(viewport.x * mainCanvasSizeDelta.x, viewport.y * mainCanvasSizeDelta.y) -
            halfMainCanvasSizeDelta;
    } else {
        element->setPosition(camera->worldToScreenPoint(character->position()));
    }
}

// Follows whatever currentCharacterInfo holds, so that must be set to the new acting character
// before this and updateCurrentCharacterIcon are called.
void turnBasedCombatUISystem::updateMainActionButtonsPanelToCharacter() {
    placeElementOnCharacter(mainActionButtonsPanel.get(), currentCharacterInfo.mainTransform.get());
}
void turnBasedCombatUISystem::updateCurrentCharacterIcon() {
    placeElementOnCharacter(currentCharacterIcon.get(), currentCharacterInfo.mainTransform.get());
}
// Takes the transform from the caller instead of reading currentCharacterTargetInfo, so the icon
// can mark a character that is not yet the stored target.
void turnBasedCombatUISystem::updateCurrentCharacterTargetIcon(Transform* characterTransform) {
    placeElementOnCharacter(currentCharacterTargetIcon.get(), characterTransform);
}

// Measures the pixels between the acting character and the right screen edge. With a resolution of
// 1920 and a limit of 600, a character at x = 1200 leaves 720 and passes, one at x = 1500 leaves
// 420 and does not. Without a camera or an acting character x is 0, so the whole width counts as
// room.
bool turnBasedCombatUISystem::rightSideHasRoom(float limit) const {
    Camera* camera = mainCamera.get();
    Transform* acting = currentCharacterInfo.mainTransform.get();
    const float x = camera && acting ? camera->worldToScreenPoint(acting->position()).x : 0;
    return horizontaResolution - x >= limit;
}

// ---- panels ----

void turnBasedCombatUISystem::resetPanelsOnCombatOpen() {
    // Records where each panel was laid out before anything moves it to a side anchor; those
    // positions are what openPanelInfo and confirmCurrentCategoryCommnand restore later.
    // Vector3::zero() stands for "not recorded yet", so a position found on the first opening is
    // kept on later ones, when the panel may still sit at an anchor.
    for (panelCategoryInfo& category : panelCategoryInfoList)
        for (panelInfo& panel : category.panelInfoList) {
            if (panel.panelObject && panel.originalPanelPosition == Vector3::zero())
                panel.originalPanelPosition = panel.panelObject->transform().localPosition();
            if (panel.showConfirmationPanel && panel.confirmationPanel &&
                panel.originalCofirmationPanelPosition == Vector3::zero())
                panel.originalCofirmationPanelPosition =
                    panel.confirmationPanel->transform().localPosition();
            // The menu button follows its own setting, apart from the panel it opens, which the
            // calls below hide.
            setShown(panel.panelButton.get(), panel.panelButtonEnabled);
        }
    closeAllPanelInfo();
    closeAllCommandConfirmationPanels();
}

// Hides panels and their confirmations in all categories, disabled ones included, and the item
// confirmation too. The current category and panel indexes are left as they are; openPanelInfo
// sets them after calling this.
void turnBasedCombatUISystem::closeAllPanelInfo() {
    for (panelCategoryInfo& category : panelCategoryInfoList)
        for (panelInfo& panel : category.panelInfoList) {
            setShown(panel.panelObject.get(), false);
            panel.isCurrentPanel = false;
            setShown(panel.confirmationPanel.get(), false);
        }
    setShown(confirmUseInventoryItemPanel.get(), false);
}

void turnBasedCombatUISystem::closeAllCommandConfirmationPanels() {
    for (commandCategoryInfo& category : commandCategoryInfoList)
        for (commandInfo& command : category.commandInfoList) {
            SceneObject* panel = command.confirmationPanel.get();
            if (!panel) continue;
            // The position is recorded on the first pass that finds the panel, while it is still
            // at its laid-out place. Command panels have no other recording step here, so this has
            // to run before one of them is moved.
            if (command.originalConfirmationPanelPosition == Vector3::zero())
                command.originalConfirmationPanelPosition = panel->transform().localPosition();
            setShown(panel, false);
        }
}

// Handles a click on a category button: finds the panel that owns the button, makes it current,
// then either asks for confirmation or opens it at once through confirmCurrentCategoryCommnand.
void turnBasedCombatUISystem::openPanelInfo(SceneObject* buttonObject) {
    closeAllCommandConfirmationPanels();
    int found = -1;
    int foundCategory = -1;
    for (size_t c = 0; c < panelCategoryInfoList.size(); ++c) {
        panelCategoryInfo& category = panelCategoryInfoList[c];
        // Buttons of a disabled category are not searched, so clicking one ends at the found < 0
        // return.
        if (!category.panelCategoryEnabled) continue;
        for (size_t i = 0; i < category.panelInfoList.size(); ++i) {
            panelInfo& panel = category.panelInfoList[i];
            // Confirmations are hidden during the search itself, so a button that matches nothing
            // still dismisses the open confirmation of an enabled category. The search does not
            // stop at a match for the same reason; with a shared button the last panel wins.
            setShown(panel.confirmationPanel.get(), false);
            if (buttonObject && panel.panelButton.get() == buttonObject) {
                foundCategory = static_cast<int>(c);
                found = static_cast<int>(i);
            }
        }
    }
    // An unknown or null button leaves the open panel and the current indexes untouched.
    if (found < 0) return;
    closeAllPanelInfo();
    // The indexes must be stored before the confirmation branch, because
    // confirmCurrentCategoryCommnand takes no argument and finds its panel through them.
    currentPanelCategoryIndex = foundCategory;
    currentPanelIndex = found;
    panelInfo& panel = panelCategoryInfoList[foundCategory].panelInfoList[found];
    if (panel.showConfirmationPanel && panel.confirmationPanel) {
        SceneObject* confirmation = panel.confirmationPanel.get();
        setShown(confirmation, true);
        if (panel.checkRightOrLeftSideForConfirmationPanel) {
            showPanelObjectOnRightOrLeftSideScreen =
                rightSideHasRoom(horizontalLimitOnRightScreenCategoryPanel);
            engine::RectTransform* anchor = showPanelObjectOnRightOrLeftSideScreen
                                                ? panel.rightSideConfirmationPanel.get()
                                                : panel.leftSideConfirmationPanel.get();
            // Anchors are matched by world position, since they can hang under another parent than
            // the panel. The other branch restores a recorded local position, which undoes an
            // earlier move to an anchor.
            if (anchor) confirmation->transform().setPosition(anchor->position());
        } else {
            confirmation->transform().setLocalPosition(panel.originalCofirmationPanelPosition);
        }
    } else {
        confirmCurrentCategoryCommnand();
    }
    // Set last because closeAllPanelInfo above has cleared the mark on all panels, this one
    // included.
    panel.isCurrentPanel = true;
}

// Opens the current panel, either after the player accepted its confirmation or straight from
// openPanelInfo when it has none. An index outside its list, such as a negative one before a panel
// was chosen, makes the call do nothing.
void turnBasedCombatUISystem::confirmCurrentCategoryCommnand() {
    if (currentPanelCategoryIndex < 0 ||
        currentPanelCategoryIndex >= static_cast<int>(panelCategoryInfoList.size()))
        return;
    auto& list = panelCategoryInfoList[currentPanelCategoryIndex].panelInfoList;
    if (currentPanelIndex < 0 || currentPanelIndex >= static_cast<int>(list.size())) return;
    panelInfo& panel = list[currentPanelIndex];
    if (panel.showConfirmationPanel) setShown(panel.confirmationPanel.get(), false);
    if (SceneObject* object = panel.panelObject.get()) {
        setShown(object, true);
        if (panel.checkRightOrLeftSideForPanel) {
            showPanelObjectOnRightOrLeftSideScreen =
                rightSideHasRoom(horizontalLimitOnRightScreenCategoryPanel);
            engine::RectTransform* anchor = showPanelObjectOnRightOrLeftSideScreen
                                                ? panel.rightSidePanelObject.get()
                                                : panel.leftSidePanelObject.get();
            if (anchor) object->transform().setPosition(anchor->position());
        } else {
            object->transform().setLocalPosition(panel.originalPanelPosition);
        }
    }
    // Runs also for an entry without a panelObject, so a button can trigger only an event. By then
    // the panel is already shown and placed.
    if (panel.useEventsOnSelectPanel) panel.eventOnSelectPanel.invoke();
}

// Withdraws the question only: the panel behind it is not opened, its event does not run, and the
// indexes keep pointing at it.
void turnBasedCombatUISystem::cancelCurrentCategoryCommnand() {
    if (currentPanelCategoryIndex < 0 ||
        currentPanelCategoryIndex >= static_cast<int>(panelCategoryInfoList.size()))
        return;
    auto& list = panelCategoryInfoList[currentPanelCategoryIndex].panelInfoList;
    if (currentPanelIndex < 0 || currentPanelIndex >= static_cast<int>(list.size())) return;
    setShown(list[currentPanelIndex].confirmationPanel.get(), false);
}

void turnBasedCombatUISystem::setConfirmUseInventoryItemPanelActiveState(bool state) {
    SceneObject* panel = confirmUseInventoryItemPanel.get();
    setShown(panel, state);
    // Hiding needs no placement, so the side is worked out anew each time the panel is shown, from
    // where the acting character stands at that moment.
    if (!panel || !state) return;
    if (checkRightOrLeftSideForConfirmUseInventoryItemPanel) {
        showConfirmationPanelObjectOnRightOrLeftSideScreen =
            rightSideHasRoom(horizontalLimitOnRightScreenConfirmationPanel);
        engine::RectTransform* anchor = showConfirmationPanelObjectOnRightOrLeftSideScreen
                                            ? rightSideConfirmUseInventoryItemPanel.get()
                                            : leftSideConfirmUseInventoryItemPanel.get();
        if (anchor) panel->transform().setPosition(anchor->position());
    } else if (engine::RectTransform* anchor = rightSideConfirmUseInventoryItemPanel.get()) {
        // Without the side check the right anchor serves as the fixed place. Its local position is
        // copied, so the panel lands on the anchor when both share the same parent space.
        panel->transform().setLocalPosition(anchor->localPosition());
    }
}

// ---- description ----

void turnBasedCombatUISystem::showCurrentCommandDescription(SceneObject* buttonObject) {
    const commandInfo* found = nullptr;
    // Looks through all commands without stopping, so if two share a button the last one gives the
    // text. A null button matches none, even commands whose own button is unset.
    for (const commandCategoryInfo& category : commandCategoryInfoList)
        for (const commandInfo& command : category.commandInfoList)
            if (buttonObject && command.commandButton.get() == buttonObject) found = &command;
    if (!found) return;
    if (found->showCommandInfoOnHover) {
        setShown(commandDescriptionGameObject.get(), true);
        if (engine::Text* text = commandDescriptionText.get())
            text->text = found->commandInfoOnHover;
    } else {
        // Hides the box when the hovered command has no description to show; otherwise the text of
        // the previously hovered command would stay on screen.
        setShown(commandDescriptionGameObject.get(), false);
    }
}

void turnBasedCombatUISystem::disableCurrentCommandDescription() {
    setShown(commandDescriptionGameObject.get(), false);
}

// ---- stat bars ----

void turnBasedCombatUISystem::addNewTurnBasedCombatChararcterUIInfo(
    SceneObject* characterUIOwner, SceneObject* sliderPrefab, const std::string& ownerName,
    int objectID, Transform* healtSlidersParent, characterInfo& newCharacterInfo) {
    // Gives a participant its stat bar. objectID is the index in the list of bars: a new index
    // creates a bar from the prefab, a known one reuses the existing bar for the new owner.
    if (objectID < 0) return;
    if (objectID >= static_cast<int>(turnBasedCombatChararcterUIInfoList.size())) {
        if (!sliderPrefab) return;
        SceneObject& bar = engine::instantiate(*sliderPrefab, healtSlidersParent);
        auto* component = bar.getComponentInChildren<turnBasedCombatChararcterUIInfoObject>(true);
        characterUIInfo record;
        // The record is a copy of the one on the prefab's component, so later changes are made in
        // the list and not on the component. Without a component or a set object, the new bar
        // itself becomes the object to name, place and show.
        if (component) record = component->mainTurnBasedCombatChararcterUIInfo;
        if (!record.characterUIGameObject) record.characterUIGameObject = &bar;
        // Growing to objectID entries first makes push_back land exactly at index objectID. With 2
        // records and ID 4, the list is resized to 4 and the new record becomes entry 4.
        turnBasedCombatChararcterUIInfoList.resize(objectID);
        turnBasedCombatChararcterUIInfoList.push_back(record);
    }
    characterUIInfo& record = turnBasedCombatChararcterUIInfoList[objectID];
    record.Name = ownerName;
    record.characterUIOwner = characterUIOwner;
    record.ID = objectID;
    if (SceneObject* bar = record.characterUIGameObject.get()) {
        bar->setName("Health Bar " + ownerName);
        bar->transform().setLocalScale(Vector3::one());
        bar->transform().setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        bar->setActive(true);
    }
    if (engine::Text* text = record.characterNameText.get()) text->text = ownerName;
    for (auto& row : record.turnBasedCombatStatUIInfoList) {
        // All rows are cleared before the new stats are assigned, because a reused bar may have
        // shown more stats for its former owner. Rows left unassigned stay hidden and are skipped
        // by updateCharacterStatsUIValue.
        setShown(row.statObject.get(), false);
        row.statAssigned = false;
    }
    turnBasedCombatActionsSystem* actions = newCharacterInfo.mainTurnBasedCombatActionsSystem.get();
    playerStatsSystem* stats = newCharacterInfo.mainPlayerStatsSystem.get();
    if (actions) {
        const auto& names = actions->characterStatsToShowList;
        // Stats and rows are paired by position and the shorter list sets the limit. Three stats
        // on a bar with five rows fill the first three and leave two hidden; a sixth stat on five
        // rows is dropped.
        for (size_t i = 0; i < names.size() && i < record.turnBasedCombatStatUIInfoList.size();
             ++i) {
            auto& row = record.turnBasedCombatStatUIInfoList[i];
            row.statAssigned = true;
            setShown(row.statObject.get(), true);
            row.Name = names[i];
            if (row.useStatNameText)
                if (engine::Text* label = row.statNameText.get()) {
                    label->text = names[i];
                    // The full stat name is written first and stays if no abbreviation is listed;
                    // the first matching entry replaces it.
                    for (const statNameLettersInfo& letters : statNameLettersInfoList)
                        if (letters.Name == names[i]) {
                            label->text = letters.statLetters;
                            break;
                        }
                }
            const float value = stats ? stats->getStatValue(names[i]) : 0;
            if (engine::Slider* slider = row.statSlider.get()) {
                // The maximum goes before the value, so that the value is set against the new
                // range and not the one of a former owner.
                slider->setMaxValue(stats ? stats->getStatMaxAmountByName(names[i]) : 0);
                slider->setValueWithoutNotify(value);
            }
            if (row.useStatAmountText)
                if (engine::Text* amount = row.statAmountText.get())
                    amount->text = amountText(value);
        }
    }
    // Links the character to its bar by index, which stays valid when the list grows, where a
    // pointer to the record could not.
    newCharacterInfo.mainTurnBasedCombatChararcterUIInfo = objectID;
}

void turnBasedCombatUISystem::updateCharacterStatsUIValue(
    SceneObject* characterUIOwner, playerStatsSystem* mainPlayerStatsSystem) {
    for (characterUIInfo& record : turnBasedCombatChararcterUIInfoList) {
        // Bars are found by their owner object, and the return after the loop body means only the
        // first bar of that owner is refreshed. A null owner matches nothing, so records without
        // an owner are passed over.
        if (!characterUIOwner || record.characterUIOwner.get() != characterUIOwner) continue;
        for (auto& row : record.turnBasedCombatStatUIInfoList) {
            if (!row.statAssigned) continue;
            // Reads by the name stored when the row was assigned. Without a stats system both
            // value and maximum are set to 0 instead of keeping old numbers.
            const float value =
                mainPlayerStatsSystem ? mainPlayerStatsSystem->getStatValue(row.Name) : 0;
            if (engine::Slider* slider = row.statSlider.get()) {
                slider->setMaxValue(mainPlayerStatsSystem
                                        ? mainPlayerStatsSystem->getStatMaxAmountByName(row.Name)
                                        : 0);
                slider->setValueWithoutNotify(value);
            }
            if (row.useStatAmountText)
                if (engine::Text* amount = row.statAmountText.get())
                    amount->text = amountText(value);
            if (showStatsDebugPrint)
                engine::Debug::log(
                    "stat " + row.Name + " of " + record.Name + " " + amountText(value), this);
        }
        return;
    }
}

// Refreshes both teams in one go; setNextTurn calls it, so the bars are brought up to date
// whenever a turn ends.
void turnBasedCombatUISystem::updateAllCharacterStatsUIValue() {
    for (auto* team : {&playerTeamCharacterList, &enemyTeamCharacterList})
        for (characterInfo& member : *team)
            updateCharacterStatsUIValue(member.mainGameObject.get(),
                                        member.mainPlayerStatsSystem.get());
}

// ---- exit panel ----

void turnBasedCombatUISystem::enableOrDisabeExitCombatAfterResultPanel(bool state) {
    setShown(exitCombatAfterResultPanel.get(), state);
}

void turnBasedCombatUISystem::showExitCOmbatAfterResultPanel() {
    enableOrDisabeExitCombatAfterResultPanel(true);
}

engine::Task turnBasedCombatUISystem::showExitCOmbatAfterResultPanelCoroutine() {
    // Leaves the result on screen for a while before the exit panel covers it.
    // setNextCharacterInfo starts this task once the combat is decided and stops an earlier one
    // first.
    co_await engine::waitForSeconds(minWaitToShowExitCombatAfterResult);
    showExitCOmbatAfterResultPanel();
}
