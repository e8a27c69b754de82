// The scene's pickups and their screen icons. A named scene manager: one per scene, found
// through `Instance` or created by name through the manager administrator.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/pickups/pickUpElementInfo.h"
#include "src/items/pickups/pickUpIconInfo.h"
#include "src/prelude.h"

class playerPickupIconManager;

class pickUpManager : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Pickup Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    bool showIconsActive = true;
    // The catalogue of pickup types with their templates.
    std::vector<pickUpElementInfo> mainPickUpList;
    // The registered pickups and the players that draw their icons.
    std::vector<pickUpIconInfo> pickUpIconList;
    std::vector<Ref<playerPickupIconManager>> playerPickupIconManagerList;
    // The next id; ids only grow.
    int currentID = 0;

    // Each does nothing while `showIconsActive` is off.
    // A player joins and draws every icon already registered.
    void addNewPlayer(playerPickupIconManager* player);
    // Registers a pickup with the icon of its type and entry (names in any letter case).
    void setPickUpIcon(SceneObject* target, const std::string& typeName,
                       const std::string& entryName);
    void removeTarget(SceneObject* target);
    void removeAtTarget(int objectID, int index);
    void removeElementFromPickupListCalledByPlayer(int objectID);
    void setPauseState(bool state, SceneObject* target);

    // The registered manager of the running scene, or null.
    static pickUpManager* Instance();
    // Registers this manager; also the answer to the engine message "getComponentInstance".
    void getComponentInstance();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<pickUpManager> _pickUpManagerInstance;
    bool instanceInitialized = false;
};
