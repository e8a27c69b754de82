// Repair, disassembly and the upgrade panel of the crafting menu's inventory list. A repair costs
// the blueprint's repair ingredients and restores the object's durability through the inventory;
// taking an object apart removes one unit and gives back its disassembly (or broken) list.
#include <algorithm>
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingObjectButtonInfo.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/stats/objectStatButtonInfo.h"
#include "src/items/stats/objectStatInfo.h"

// With material checks ignored the answer is yes before the blueprint is even looked up. Otherwise
// a missing blueprint means no, while a blueprint with an empty repair list means yes, because the
// loop finds nothing that is short.
bool craftingUISystem::canObjectBeRepaired(const std::string& categoryName,
                                           const std::string& objectName) {
    craftingSystem* facade = mainCraftingSystem.get();
    if (facade && facade->isIgnoreCheckMaterialsNeededToCraftEnabled()) return true;
    craftingBlueprintInfoTemplate* blueprint = getBlueprint(categoryName, objectName);
    if (!blueprint) return false;
    // A negative owned amount counts as 0. With 3 required, owning 2 fails the whole check and
    // owning 3 passes; the first shortage ends the loop.
    for (const craftingIngredientObjectInfo& ingredient : blueprint->repairIngredientObjectInfoList)
        if (std::max(0, ownedAmount(ingredient.Name)) < ingredient.amountRequired) return false;
    return true;
}

// The arguments serve the check and the debug line, while the cost, the slot and the message names
// come from the current selection. Callers therefore need the selection to stand on the same
// object; repairObjectExternallyByIndex copies the record into the selection before it calls this.
// True is returned only once the durability call has succeeded.
bool craftingUISystem::activateRepairObject(const std::string& categoryName,
                                            const std::string& objectName) {
    if (!canObjectBeRepaired(categoryName, objectName)) {
        // The unable message goes through the same list as the success message.
        eventOnObjectRepaired.invoke(
            fillMessage(messageOnUnableToRepairObject, currentObjectSelectedName, 0, false));
        if (showDebugPrint) engine::Debug::log("Unable to repair " + objectName);
        return false;
    }
    craftingSystem* facade = mainCraftingSystem.get();
    if (!facade) return false;
    // The lookup is tested again because canObjectBeRepaired can say yes without a blueprint when
    // material checks are ignored. In that case no ingredients are taken and the repair goes on.
    if (craftingBlueprintInfoTemplate* blueprint =
            getBlueprint(currentObjectCategorySelectedName, currentObjectSelectedName))
        for (const craftingIngredientObjectInfo& ingredient :
             blueprint->repairIngredientObjectInfoList)
            if (ingredient.amountRequired > 0)
                facade->removeObjectAmountFromInventoryByName(ingredient.Name,
                                                              ingredient.amountRequired);
    // The object is addressed by its slot, not by its name. A false result leaves here without the
    // success message or the panel change.
    if (!facade->repairDurabilityObjectByIndex(currentObjectSelectedIndex)) return false;
    eventOnObjectRepaired.invoke(
        fillMessage(messageOnObjectRepaired, currentObjectSelectedName, 0, false));
    selectFirstPanel();
    facade->checkStateOnCraftObject();
    return true;
}

// The broken flag of the selection must be set and a row must be selected, otherwise nothing
// happens. The row gives the names for the check, and the slot is the one already held in
// currentObjectSelectedIndex.
void craftingUISystem::repairObject() {
    if (!currentObjectIsBroken) return;
    craftingObjectButtonInfo* row = currentCraftingObjectButtonInfo.get();
    if (!row) return;
    activateRepairObject(row->objectCategoryName, row->objectName);
}

// Repairs a slot chosen outside this menu by first making it the current selection, since
// activateRepairObject reads category, name and slot from there. The selection stays on that slot
// afterwards. An unknown slot or an unbroken object returns before the selection is touched.
void craftingUISystem::repairObjectExternallyByIndex(int index) {
    craftingSystem* facade = mainCraftingSystem.get();
    inventoryInfo* record = facade ? facade->getInventoryInfoByIndex(index) : nullptr;
    if (!record) return;
    if (showDebugPrint)
        engine::Debug::log("Repair requested for slot " + std::to_string(index) + " " +
                           record->Name);
    if (!record->objectIsBroken) return;
    currentObjectIsBroken = true;
    currentObjectCategorySelectedName = record->categoryName;
    currentObjectSelectedName = record->Name;
    currentObjectSelectedIndex = index;
    // The result is kept so that the inventory menu is updated after a refused repair as well as
    // after a successful one.
    const bool repaired =
        activateRepairObject(currentObjectCategorySelectedName, currentObjectSelectedName);
    facade->updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(repaired);
}

void craftingUISystem::repairCurrentObjectSelectedOnInventoryMenu() {
    craftingSystem* facade = mainCraftingSystem.get();
    // A missing crafting system gives the same -1 as an index that must not be used, so one test
    // covers both.
    const int index = facade ? facade->getCurrentInventoryObjectIndex() : -1;
    if (index != -1) repairObjectExternallyByIndex(index);
}

// Refills the existing rows from the selected blueprint. They are hidden and released first, so a
// blueprint with fewer ingredients, or none found at all, leaves no row of the previous object on
// view.
void craftingUISystem::updateRepairIngredientsPanelListInfo() {
    for (const Ref<craftingObjectButtonInfo>& row : currentRepairIngredientsInfoList)
        if (row && row->shown()) {
            row->setShown(false);
            row->objectAssigned = false;
        }
    craftingBlueprintInfoTemplate* blueprint =
        getBlueprint(currentObjectCategorySelectedName, currentObjectSelectedName);
    if (!blueprint) return;
    inventoryListManager* items = catalog();
    const auto& ingredients = blueprint->repairIngredientObjectInfoList;
    // The shorter list sets the limit: with 5 ingredients and 4 rows the fifth is not shown. An
    // empty row reference skips its ingredient instead of moving it to the next row.
    for (size_t i = 0; i < ingredients.size() && i < currentRepairIngredientsInfoList.size(); ++i) {
        craftingObjectButtonInfo* row = currentRepairIngredientsInfoList[i].get();
        if (!row) continue;
        row->setShown(true);
        row->objectAssigned = true;
        row->objectName = ingredients[i].Name;
        if (row->objectNameText) row->objectNameText->text = ingredients[i].Name;
        // Without a catalog the sprite is cleared, so a reused row does not keep the icon of its
        // former ingredient.
        if (row->objectImage)
            row->objectImage->sprite =
                items ? items->getInventoryObjectIconByName(ingredients[i].Name) : nullptr;
        // The required amount comes first and the owned amount second: needing 3 while owning 1
        // reads 3/1.
        if (row->amountAvailableText)
            row->amountAvailableText->text =
                std::to_string(ingredients[i].amountRequired) + "/" +
                std::to_string(std::max(0, ownedAmount(ingredients[i].Name)));
    }
}

// Having a blueprint is not enough: one with an empty disassembly list also gives false.
bool craftingUISystem::canCurrentObjectBeDisassembled() const {
    const craftingBlueprintInfoTemplate* blueprint =
        getBlueprint(currentObjectCategorySelectedName, currentObjectSelectedName);
    return blueprint && !blueprint->disassembleIngredientObjectInfoList.empty();
}

// Relies on currentObjectCanbeDisassembled instead of asking the blueprint again, so that flag has
// to match the selection. The unit is removed before the pieces are given, and the list on view is
// rebuilt last, once both changes are in the inventory.
void craftingUISystem::disassembleObject() {
    if (!currentObjectCanbeDisassembled) return;
    craftingSystem* facade = mainCraftingSystem.get();
    if (!facade) return;
    // The names are kept: removing the last unit may clear the slot the selection points at.
    const std::string name = currentObjectSelectedName;
    const std::string category = currentObjectCategorySelectedName;
    // Copied along with the names because it chooses the list of pieces after the removal, when
    // the selection may already have changed.
    const bool broken = currentObjectIsBroken;
    facade->removeObjectAmountFromInventoryByIndex(currentObjectSelectedIndex, 1);
    if (craftingBlueprintInfoTemplate* blueprint = getBlueprint(category, name)) {
        const auto& pieces = broken ? blueprint->brokenIngredientObjectInfoList
                                    : blueprint->disassembleIngredientObjectInfoList;
        for (const craftingIngredientObjectInfo& piece : pieces)
            facade->giveInventoryObjectToCharacter(piece.Name, piece.amountRequired);
    }
    eventOnObjectDisassembled.invoke(fillMessage(messageOnObjectDisassembled, name, 0, false));
    if (showingInventoryList)
        showInventoryList();
    else
        showBlueprintList();
    facade->checkStateOnCraftObject();
}

// The flag is set and the event raised before the panel object is activated, so listeners already
// see upgradePanelActive as true. Both happen even when no panel object is assigned.
void craftingUISystem::showUpgradePanel() {
    if (!useUpgradePanelEnabled) return;
    upgradePanelActive = true;
    eventOnOpenUpgradeObjectPanel.invoke();
    if (SceneObject* panel = upgradePanel.get()) panel->setActive(true);
}

// Follows the same order as showUpgradePanel: listeners of the close event run before this method
// hides the panel.
void craftingUISystem::closeUpgradePanel() {
    if (!useUpgradePanelEnabled) return;
    upgradePanelActive = false;
    eventOnCloseUpgradeObjectPanel.invoke();
    if (SceneObject* panel = upgradePanel.get()) panel->setActive(false);
}

namespace {

// A stat's value as numbers read by default: 5 as "5", 2.5 as "2.5".
std::string numberText(float value) {
    char buffer[32];
    // The %g format drops trailing zeros and keeps six significant digits, so 12.345678 reads
    // 12.3457.
    std::snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

// Releases the rows of the previous object, then fills them from the stats found under the
// selected name. An object without stats leaves the rows released. statIsAmount decides per stat
// whether a row shows the slider and number or the toggle.
void craftingUISystem::updateObjectStatsPanelListInfo() {
    for (const Ref<objectStatButtonInfo>& row : objectStatButtonInfoList) {
        if (!row) continue;
        SceneObject* shown = row->buttonGameObject.get();
        if (shown && shown->activeSelf()) shown->setActive(false);
        row->objectAssigned = false;
    }
    craftingSystem* facade = mainCraftingSystem.get();
    const std::vector<objectStatInfo>* stats =
        facade ? facade->getStatsFromObjectByName(currentObjectSelectedName) : nullptr;
    if (!stats || stats->empty()) return;
    if (showDebugPrint)
        engine::Debug::log("Stats of " + currentObjectSelectedName + ": " +
                           std::to_string(stats->size()));
    // Stats beyond the number of rows are left out, and an empty row reference drops the stat at
    // its position.
    for (size_t i = 0; i < stats->size() && i < objectStatButtonInfoList.size(); ++i) {
        objectStatButtonInfo* row = objectStatButtonInfoList[i].get();
        if (!row) continue;
        const objectStatInfo& stat = (*stats)[i];
        if (SceneObject* shown = row->buttonGameObject.get()) shown->setActive(true);
        row->objectAssigned = true;
        row->objectName = currentObjectSelectedName;
        row->objectCategoryName = currentObjectCategorySelectedName;
        if (row->statNameText) row->statNameText->text = stat.Name;
        if (row->statImage) row->statImage->sprite = stat.statIcon.get();
        if (engine::Slider* slider = row->statSlider.get()) {
            // Visibility is set for both kinds of stat because rows are reused: a row that last
            // showed an amount has to hide its slider when it now holds an on/off stat.
            slider->sceneObject().setActive(stat.statIsAmount);
            if (stat.statIsAmount) {
                slider->setMaxValue(stat.maxFloatValue);
                slider->setValue(stat.currentFloatValue);
            }
        }
        if (engine::Text* value = row->statValueText.get()) {
            value->sceneObject().setActive(stat.statIsAmount);
            if (stat.statIsAmount) value->text = numberText(stat.currentFloatValue);
        }
        if (engine::Toggle* toggle = row->statToggle.get()) {
            toggle->sceneObject().setActive(!stat.statIsAmount);
            if (!stat.statIsAmount) toggle->setIsOn(stat.currentBoolState);
        }
    }
}
