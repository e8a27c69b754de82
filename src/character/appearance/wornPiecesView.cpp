#include "src/character/appearance/wornPiecesView.h"

#include "engine/core/sceneObject.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/playerComponentsManager.h"

void wornPiecesView::setHiddenState(SceneObject& character, bool hidden) {
    auto* look = character.getComponentInChildren<characterCustomizationManager>(true);
    if (!look) return;
    // The aspect menu of this appearance keeps the state it passes on: opened in first person,
    // it shows the character while open and hides him again when it closes.
    inventoryCharacterCustomizationSystem* armor = nullptr;
    if (const auto* registry = character.getComponent<playerComponentsManager>())
        armor = registry->getInventoryCharacterCustomizationSystem();
    if (!armor)
        armor = character.getComponentInChildren<inventoryCharacterCustomizationSystem>(true);
    characterAspectCustomizationUISystem* menu =
        armor ? armor->mainCharacterAspectCustomizationUISystem.get() : nullptr;
    if (menu && menu->currentCharacterCustomizationManager.get() == look)
        menu->checkCameraViewToFirstOrThirdPerson(hidden);
    else
        look->checkCameraViewToFirstOrThirdPerson(hidden);
}
