// Item behaviour of a physical object kept in the inventory that can be taken out into the
// hands: once the inventory has dropped it, the dropped object offers itself to the character,
// whose grab component then grabs the closest physical object, which is this one.
#pragma once

#include "src/items/itemBehaviours/objectOnInventory.h"

class grabPhysicalObjectSystem;

class carryPhysicallyObjectFromInventory : public objectOnInventory {
  public:
    // The grabbable part of the same template (in a drop: of the dropped object).
    Ref<grabPhysicalObjectSystem> mainGrabPhysicalObjectSystem;

    void carryPhysicalObjectFromInventory(SceneObject* currentPlayer) override;
};
