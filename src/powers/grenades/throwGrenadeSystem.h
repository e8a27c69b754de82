// The grenade-throw input: a start is accepted only with a grenade in the inventory, a confirm
// throws (both through scene-bound callbacks), and the HUD shows the grenades left.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
}
class inventoryManager;

class throwGrenadeSystem : public engine::Behaviour {
  public:
    bool throwGrenadeEnabled = true;
    std::string grenadeInventoryObjectName = "Grenade";
    bool checkInventoryInfo = true;
    // Begins the throw (aim) and confirms it (release).
    Event<> eventOnStartThrowGrenade;
    Event<> eventOnConfirmThrowGrenade;
    bool showDebugPrint = false;
    Ref<SceneObject> grenadeInfoPanel;
    Ref<engine::Text> grenadeAmountText;
    Ref<inventoryManager> mainInventoryManager;

    // Run-time state.
    bool canConfirmThrowGrenade = false;
    int currentGrenadeAmount = 0;

    void start() override;
    void inputStartThrowGrenade();
    void inputConfirmThrowGrenade();
    void checkGrenadesInfo();
    void updateGrenadeAmountText();

    const engine::MessageTable* messageTable() const override;

  private:
    int grenadesInInventory() const;
    void print(const char* line) const;
};
