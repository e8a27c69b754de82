// A workbench: while a character uses it, the crafting menu offers its extra categories, allows
// the repairs, disassembly and upgrades that need a bench, can show the selected object on the
// bench and sends what is crafted there into the bench's bank.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

class inventoryBankSystem;

class craftingWorkbenchSystem : public engine::Behaviour {
  public:
    int workbenchID = 0;
    bool setObjectCategoriesToCraftAvailableOnCurrentBench = false;
    std::vector<std::string> objectCategoriesToCraftAvailableOnCurrentBench;
    bool repairObjectsOnlyOnWorkbenchEnabled = true;
    bool disassembleObjectsOnlyOnWorkbenchEnabled = true;
    bool upgradeObjectsOnlyOnWorkbencheEnabled = true;
    bool showCurrentObjectMesh = false;
    Ref<Transform> currentObjectMeshPlaceTransform;
    bool storeCraftedObjectsOnInventoryBank = false;
    Ref<inventoryBankSystem> mainInventoryBankSystem;
    Event<> eventToStopUsingWorkbenchOnDamageReceived;

    void activateWorkbench(SceneObject* character);
    void deactivateWorkBench(SceneObject* character);
    void addInventoryObjectByName(const std::string& objectName, int amount);
    void checkEventToStopUsingWorkbenchOnDamageReceived() {
        eventToStopUsingWorkbenchOnDamageReceived.invoke();
    }
    int getWorkbenchID() const { return workbenchID; }
};
