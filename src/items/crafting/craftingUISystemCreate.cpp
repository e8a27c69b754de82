// Creating objects from blueprints: the can-create check, the amount to create, the create
// button, taking the ingredients and stat costs unit by unit, delivering the units and the
// messages.
#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/ui/text.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingObjectButtonInfo.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/stations/craftingWorkbenchSystem.h"

namespace {

// Turns the selected blueprint into objects and reports the outcome as text. confirmToCreate is
// the entry from the menu: a timed blueprint is checked for the full amount and passed to
// craftObjectInTime, while others go to createObjects, which checks, pays for and delivers one
// unit at a time. canObjectBeCreated serves both routes and the amount buttons, and leaves the
// reason for a stat refusal in unableToCreateObjectsFromStatsActive, from which the failure
// message is chosen.
std::string replaceAll(std::string text, const std::string& field, const std::string& value) {
    // An empty field would match at every position, and the loop below would keep inserting
    // without end.
    if (field.empty()) return text;
    // The search resumes behind the inserted value, so a value that contains the field itself is
    // not replaced again.
    for (size_t at = text.find(field); at != std::string::npos;
         at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
    return text;
}

}  // namespace

std::string craftingUISystem::fillMessage(const std::string& messageTemplate,
                                          const std::string& objectName, int amount,
                                          bool withAmount) const {
    std::string text = replaceAll(messageTemplate, objectNameField, objectName);
    // With a template of "-OBJECT--AMOUNT-", the name Rope and amount 3 give "Rope x 3", and
    // amount 1 gives "Rope".
    if (withAmount)
        text = replaceAll(text, objectAmountField,
                          amount > 1 ? " x " + std::to_string(amount) : std::string());
    return text;
}

bool craftingUISystem::canObjectBeCreated(const std::string& categoryName,
                                          const std::string& objectName, int amountMultiplier,
                                          bool checkForStats) {
    craftingSystem* facade = mainCraftingSystem.get();
    // This switch skips even the blueprint lookup, so an unknown object passes too.
    if (facade && facade->ignoreCheckMaterialsNeededToCraftEnabled) return true;
    unableToCreateObjectsFromStatsActive = false;
    craftingBlueprintInfoTemplate* blueprint = getBlueprint(categoryName, objectName);
    if (!blueprint) return false;
    // Stats are compared once, whatever amountMultiplier is; createObjects repeats the check for
    // each unit after earlier units have used some up.
    if (!ignoreStatsOnCraftObjectsEnabled && checkForStats && blueprint->checkStatsInfoToCraft)
        for (const craftingStatInfo& stat : blueprint->craftingStatInfoToCraftList)
            if (!checkIfStatValueAvailable(stat.statName, stat.requiredMinimum())) {
                unableToCreateObjectsFromStatsActive = true;
                return false;
            }
    for (const craftingIngredientObjectInfo& ingredient :
         blueprint->craftingIngredientObjectInfoList) {
        // An ingredient that is not carried counts as none held, so one needed 0 times passes.
        const int owned = std::max(0, ownedAmount(ingredient.Name));
        // With 2 required per unit and a multiplier of 3, 6 must be held, so 5 fails.
        if (owned < amountMultiplier * ingredient.amountRequired) return false;
    }
    return true;
}

void craftingUISystem::increaseOrDecreaseAmountToCreate(bool increase) {
    if (increase) {
        // Tests the amount that would result: going from 2 to 3 needs ingredients for 3. A refusal
        // leaves the amount unchanged.
        if (canObjectBeCreated(currentObjectCategorySelectedName, currentObjectSelectedName,
                               currentAmountToCreate + 1, true))
            ++currentAmountToCreate;
    } else {
        --currentAmountToCreate;
    }
    // Stepping down from 1 gives 0, which is raised back to 1 here.
    currentAmountToCreate = std::max(1, currentAmountToCreate);
    updatecurrentAmountOfObjectsSelectedText();
}

void craftingUISystem::resetAmountToCreate() {
    currentAmountToCreate = 1;
    updatecurrentAmountOfObjectsSelectedText();
}

void craftingUISystem::updatecurrentAmountOfObjectsSelectedText() {
    if (currentAmountOfObjectsSelectedText)
        currentAmountOfObjectsSelectedText->text = std::to_string(currentAmountToCreate);
}

bool craftingUISystem::isObjectCreatedInTime(const std::string& categoryName,
                                             const std::string& objectName, float& time) const {
    time = 0;
    craftingBlueprintInfoTemplate* blueprint = getBlueprint(categoryName, objectName);
    if (!blueprint || !blueprint->craftObjectInTime) return false;
    time = blueprint->timeToCraftObject;
    return true;
}

void craftingUISystem::confirmToCreate() {
    if (!menuOpened) return;
    // These refer to the members and are not copies, so they follow any change of selection during
    // this call.
    const std::string& category = currentObjectCategorySelectedName;
    const std::string& name = currentObjectSelectedName;
    float time = 0;
    if (isObjectCreatedInTime(category, name, time)) {
        if (canObjectBeCreated(category, name, currentAmountToCreate, true)) {
            craftObjectInTime(time);
            eventOnObjectCreated.invoke(
                fillMessage(messageOnObjectInProcess, name, currentAmountToCreate, true));
            return;
        }
    } else if (createObjects(currentAmountToCreate, category, name, menuOpenedFromWorkbench, -1)) {
        eventOnObjectCreated.invoke(
            fillMessage(messageOnObjectCreated, name, currentAmountToCreate, true));
        if (currentButtonPressed) checkButtonPressed(currentButtonPressed.get());
        if (craftingSystem* facade = mainCraftingSystem.get()) facade->checkStateOnCraftObject();
        return;
    }
    // Both routes arrive here after a failed check, and the flag still belongs to that check. A
    // missing blueprint leaves it false and gets the general message.
    const bool statFailure = unableToCreateObjectsFromStatsActive;
    const std::string message = fillMessage(
        statFailure ? messageOnUnableToCreateObjectFromStats : messageOnUnableToCreateObject, name,
        0, false);
    if (statFailure) showObjectStatsInfo();
    eventOnObjectNotCreated.invoke(message);
}

// Returns false at the first unit that fails its check; units made before that stay paid for and
// delivered. An amount of 0 or less does nothing and returns true.
bool craftingUISystem::createObjects(int amountToCreate, const std::string& categoryName,
                                     const std::string& objectName,
                                     bool menuOpenedFromWorkbenchValue, int workbenchID) {
    craftingSystem* facade = mainCraftingSystem.get();
    for (int unit = 0; unit < amountToCreate; ++unit) {
        // Asks for one unit only, since the ingredients of earlier units have already left the
        // inventory.
        if (!canObjectBeCreated(categoryName, objectName, 1, true)) return false;
        // Stays 1 when there is no blueprint, which can get this far only with the material check
        // switched off.
        int units = 1;
        if (craftingBlueprintInfoTemplate* blueprint = getBlueprint(categoryName, objectName)) {
            // One round can yield several objects: 3 rounds with amountObtained 2 deliver three
            // lots of 2.
            units = blueprint->amountObtained;
            if (facade)
                for (const craftingIngredientObjectInfo& ingredient :
                     blueprint->craftingIngredientObjectInfoList)
                    if (ingredient.amountRequired > 0)
                        facade->removeObjectAmountFromInventoryByName(ingredient.Name,
                                                                      ingredient.amountRequired);
            if (!ignoreStatsOnCraftObjectsEnabled && blueprint->checkStatsInfoToCraft)
                for (const craftingStatInfo& stat : blueprint->craftingStatInfoToCraftList)
                    if (stat.useStatValue)
                        addOrRemovePlayerStatAmount(stat.statName, stat.statValueToUse);
        }
        if (menuOpenedFromWorkbenchValue && workbenchID == -1) {
            craftingWorkbenchSystem* bench = currentCraftingWorkbenchSystem.get();
            if (bench && bench->storeCraftedObjectsOnInventoryBank) {
                bench->addInventoryObjectByName(objectName, units);
                // Skips the delivery to the character below, which would otherwise hand out the
                // same units twice.
                continue;
            }
        } else if (menuOpenedFromWorkbenchValue) {
            bool delivered = false;
            for (craftingWorkbenchSystem* bench :
                 engine::findObjectsOfType<craftingWorkbenchSystem>())
                if (bench->workbenchID == workbenchID &&
                    bench->storeCraftedObjectsOnInventoryBank) {
                    bench->addInventoryObjectByName(objectName, units);
                    delivered = true;
                }
            // If no bench with this id stores crafted objects, the units fall through to the
            // character.
            if (delivered) continue;
        }
        if (facade) facade->giveInventoryObjectToCharacter(objectName, units);
    }
    return true;
}

std::string craftingUISystem::getCrafStatsString() const {
    craftingBlueprintInfoTemplate* blueprint =
        getBlueprint(currentObjectCategorySelectedName, currentObjectSelectedName);
    return blueprint ? blueprint->statsText() : std::string();
}

void craftingUISystem::showObjectStatsInfo() {
    const std::string stats = getCrafStatsString();
    std::string message = messageToShowObjectStats;
    if (!stats.empty()) message = replaceAll(message, objectStatsField, stats);
    // An empty messageToShowObjectStats keeps the event from being raised.
    if (!message.empty()) eventOnShowObjectStats.invoke(message);
}

bool craftingUISystem::checkIfStatValueAvailable(const std::string& statName, int amount) {
    craftingSystem* facade = mainCraftingSystem.get();
    // Without a facade the answer is false, so a blueprint whose stats are checked cannot then be
    // created.
    return facade && facade->checkIfStatValueAvailable(statName, amount);
}

void craftingUISystem::addOrRemovePlayerStatAmount(const std::string& statName, int amount) {
    if (craftingSystem* facade = mainCraftingSystem.get())
        facade->addOrRemovePlayerStatAmount(statName, amount);
}
