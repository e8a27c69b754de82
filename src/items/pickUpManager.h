// The scene's pickups and their screen icons. A named scene manager: one per scene, found
// through `Instance` or created by name through the manager administrator.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/pickUpElementInfo.h"
#include "src/prelude.h"

class pickUpManager : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Pickup Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    bool showIconsActive = true;
    // The catalogue of pickup types with their templates.
    std::vector<pickUpElementInfo> mainPickUpList;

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
