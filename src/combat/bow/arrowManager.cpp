/*
 * Keeps the bow's view of the arrow supply in step with the inventory. An update or check re-reads
 * the count of the item named by currentArrowInventoryObjectName into currentArrowAmount, then
 * shows it as text or reports it through one of two events. Panel, icon and text references may be
 * unset, and that part of the display is then skipped.
 */
#include "src/combat/bow/arrowManager.h"

#include <string>

#include "engine/core/sceneObject.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/text.h"
#include "src/items/inventory/inventoryManager.h"

void arrowManager::start() {
    if (useArrowsEnabled) updateArrowAmountText();
}

void arrowManager::readAmount() {
    // An item the inventory does not hold counts as -1.
    currentArrowAmount =
        mainInventoryManager
            ? mainInventoryManager->getInventoryObjectAmountByName(currentArrowInventoryObjectName)
            : -1;
}

void arrowManager::updateArrowAmountText() {
    if (!useArrowsEnabled) return;
    readAmount();
    // The -1 of an item not held is shown as 0, while the field itself keeps -1.
    if (engine::Text* text = arrowAmountText.get())
        text->text = std::to_string(currentArrowAmount < 0 ? 0 : currentArrowAmount);
}

void arrowManager::checkIfArrowsFoundOnInventory() {
    if (!useArrowsEnabled) return;
    readAmount();
    if (currentArrowAmount < 1)
        eventOnArrowsNotFoundOnInventory.invoke();
    else
        eventOnArrowsFoundOnInventory.invoke();
}

// With useArrowsEnabled on, the check comes first because it refreshes the count tested below and
// raises its event before anything is removed; the last call re-reads the count so the text shows
// what is left.
void arrowManager::useArrowFromInventory(int amount) {
    checkIfArrowsFoundOnInventory();
    if (currentArrowAmount > 0 && mainInventoryManager)
        mainInventoryManager->removeObjectAmountFromInventoryByName(currentArrowInventoryObjectName,
                                                                    amount);
    updateArrowAmountText();
}

void arrowManager::enableOrDisableArrowInfoPanel(bool state) {
    if (!useArrowsEnabled) return;
    if (SceneObject* panel = arrowInfoPanel.get())
        if (panel->activeSelf() != state) panel->setActive(state);
}

void arrowManager::setArrowTypeIcon(Texture* texture, bool infinite) {
    if (!useArrowsEnabled) return;
    engine::RawImage* icon = arrowTypeIcon.get();
    if (!icon) return;
    if (!texture) {
        icon->sceneObject().setActive(false);
    } else {
        icon->sceneObject().setActive(true);
        icon->texture = texture;
    }
    if (SceneObject* mark = infiniteArrowsIcon.get()) mark->setActive(infinite);
    if (engine::Text* text = arrowAmountText.get()) text->sceneObject().setActive(!infinite);
}
