// Item behaviour of a weapon attachment kept in the inventory: combined with a fire weapon, it
// asks the weapons manager to fit the attachment on that weapon. Either way one unit is
// reported; a refusal is shown by the weapons manager and the inventory.
#pragma once

#include <string>

#include "src/items/itemBehaviours/objectOnInventory.h"

class weaponAttachmentPickup;

class weaponAttachmentOnInventory : public objectOnInventory {
  public:
    Ref<weaponAttachmentPickup> mainWeaponAttachmentPickup;
    // Refreshed from the pickup before each combine.
    std::string attachmentName;

    void activateCombineObjectActionOnInventory(SceneObject* currentPlayer,
                                                const inventoryInfo& inventoryInfoToUse) override;
};
