/*
 * Completes an inventory menu with the widgets it lacks and ties their clicks directly to the
 * inventory manager. The buttons are looked up by name through findNamed, the examine panel by the
 * manager's own reference, so a menu that already has one of these parts keeps it.
 */
#include "content/rigs/inventoryBench.h"

#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/items/inventory/inventoryManager.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Searches depth first, testing an object before its children. With duplicate names the first one
// met wins, so a match deep under the first child comes before the second child itself.
SceneObject* findNamed(SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (engine::Transform* child : root->transform().children())
        if (SceneObject* found = findNamed(&child->sceneObject(), name)) return found;
    return nullptr;
}

void addInventoryMenuButtons(inventoryManager& inventory) {
    SceneObject* menu = inventory.inventoryPanel.get();
    if (!menu) return;
    // The three buttons share one row at y -165, 290 apart: x is -420, -130 and 160.
    if (!findNamed(menu, "Combine Button"))
        menuButton(*menu, "Combine Button", "Combine", Vector2(-420, -165))
            .onClick.addPersistentListener(inventory, &inventoryManager::setCombiningObjectsState,
                                           true);
    if (!findNamed(menu, "Drop All Button"))
        menuButton(*menu, "Drop All Button", "Drop all", Vector2(160, -165))
            .onClick.addPersistentListener(inventory, &inventoryManager::dropAllUnitsObjectAtOnce);
    if (!findNamed(menu, "Examine Button"))
        menuButton(*menu, "Examine Button", "Examine", Vector2(-130, -165))
            .onClick.addPersistentListener(inventory, &inventoryManager::examineCurrentObject,
                                           true);
    // Panel, name label and description label are set together. When the manager already has a
    // panel this block is skipped, so its two labels must have been set along with it.
    if (!inventory.examineObjectPanel) {
        SceneObject& panel = menuPanel(*menu, "Examine Object Panel", Vector2(620, 300),
                                       Color(0.1f, 0.12f, 0.16f, 0.97f));
        inventory.examineObjectPanel = &panel;
        inventory.examineObjectName = &menuLabel(panel, "", Vector2(0, 100), 30);
        inventory.examineObjectDescription = &menuLabel(panel, "", Vector2(0, 20), 20);
        // Calls the same method as the Examine button, with false in place of true.
        menuButton(panel, "Examine Close Button", "Close", Vector2(0, -100))
            .onClick.addPersistentListener(inventory, &inventoryManager::examineCurrentObject,
                                           false);
        panel.setActive(false);
    }
}

}  // namespace content
